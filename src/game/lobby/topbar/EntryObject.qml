import Kit

Picture { width: 120; height: 120; sprite: "ticket" }
