import Kit

ReelGlow { tint: Colors.gold }
