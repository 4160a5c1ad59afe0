import Kit

// It is repainted in every frame of its flight.
FlatPicture { width: 120; height: 120; sprite: "ticket" }
