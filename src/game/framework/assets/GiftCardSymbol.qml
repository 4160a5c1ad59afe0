PrizeSymbol { sprite: "prize_giftcard" }
