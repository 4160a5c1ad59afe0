PrizeSymbol { sprite: "prize_shoutout" }
