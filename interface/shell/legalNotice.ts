/** The notice Riot Games asks fan projects to show; it sits in the footer of every tab. */
export const LEGAL_NOTICE =
  "Dravolin isn't endorsed by Riot Games and doesn't reflect the views or opinions of Riot Games or anyone officially involved in producing or managing Riot Games properties. Riot Games, and all associated properties are trademarks or registered trademarks of Riot Games, Inc";

/** The notice without its first sentence, for places with little room (the comp picture). */
export const SHORT_LEGAL_NOTICE =
  "Riot Games, and all associated properties are trademarks or registered trademarks of Riot Games, Inc";
