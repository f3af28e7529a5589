/** The notice Riot Games asks fan projects to show; it sits in the footer of every tab. */
export const LEGAL_NOTICE =
  "Dravolin isn't endorsed by Riot Games and doesn't reflect the views or opinions of Riot Games or anyone officially involved in producing or managing Riot Games properties. Dravolin was created under Riot Games' \"Legal Jibber Jabber\" policy using assets owned by Riot Games. Riot Games, and all associated properties are trademarks or registered trademarks of Riot Games, Inc";

/**
 * The notice without its first sentence, for places with little room (the comp picture). It is
 * cut from the full text so the two can never drift apart.
 */
export const SHORT_LEGAL_NOTICE = LEGAL_NOTICE.slice(LEGAL_NOTICE.indexOf(". ") + 2);
