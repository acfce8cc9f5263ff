; The setup's and the uninstaller's own texts, in every language the setup
; speaks (windrake.nsi's MUI_LANGUAGE lines); every other text is NSIS's for
; the language. Variables are read when a text is shown: $0 the folder and $2
; the file a check found in use, $3 the earlier install's folder, $5 the file
; the uninstaller could not move, $8 the file the setup could not replace.

; The welcome and finish pages: an install for the current user alone.
LangString WelcomeText ${LANG_ENGLISH} "This installs $(^NameDA) for you alone, in your own user folder: no administrator rights are needed, and nobody else using this computer is affected.$\r$\n$\r$\nIf Windrake is running, close it first. An installed Windrake is replaced, and your last values are kept.$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_DANISH} "Dette installerer $(^NameDA) kun til dig, i din egen brugermappe: der kræves ingen administratorrettigheder, og andre, der bruger computeren, berøres ikke.$\r$\n$\r$\nLuk Windrake først, hvis det kører. En installeret Windrake bliver erstattet, og dine seneste værdier bevares.$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_GERMAN} "Hiermit wird $(^NameDA) nur für Sie installiert, in Ihrem eigenen Benutzerordner: Es sind keine Administratorrechte nötig, und andere Benutzer dieses Computers sind nicht betroffen.$\r$\n$\r$\nFalls Windrake läuft, schließen Sie es zuerst. Ein installiertes Windrake wird ersetzt, Ihre letzten Werte bleiben erhalten.$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_SWEDISH} "Detta installerar $(^NameDA) bara för dig, i din egen användarmapp: inga administratörsrättigheter behövs, och andra som använder datorn påverkas inte.$\r$\n$\r$\nOm Windrake körs, stäng det först. Ett installerat Windrake ersätts, och dina senaste värden sparas.$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_NORWEGIAN} "Dette installerer $(^NameDA) bare for deg, i din egen brukermappe: du trenger ikke administratorrettigheter, og andre som bruker datamaskinen, berøres ikke.$\r$\n$\r$\nHvis Windrake kjører, lukk det først. Et installert Windrake blir erstattet, og de siste verdiene dine beholdes.$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_FINNISH} "Tämä asentaa ohjelman $(^NameDA) vain sinulle, omaan käyttäjäkansioosi: järjestelmänvalvojan oikeuksia ei tarvita, eikä asennus vaikuta tietokoneen muihin käyttäjiin.$\r$\n$\r$\nJos Windrake on käynnissä, sulje se ensin. Asennettu Windrake korvataan, ja viimeksi käyttämäsi arvot säilyvät.$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_DUTCH} "Hiermee wordt $(^NameDA) alleen voor u geïnstalleerd, in uw eigen gebruikersmap: er zijn geen beheerdersrechten nodig, en andere gebruikers van deze computer merken er niets van.$\r$\n$\r$\nSluit Windrake eerst als het actief is. Een geïnstalleerde Windrake wordt vervangen; uw laatste waarden blijven bewaard.$\r$\n$\r$\n$_CLICK"

LangString FinishText ${LANG_ENGLISH} "$(^NameDA) is installed for you, with a shortcut in the Start menu. To remove it, use the list of installed apps in Settings.$\r$\n$\r$\nClick Finish to close Setup."
LangString FinishText ${LANG_DANISH} "$(^NameDA) er installeret til dig, med en genvej i menuen Start. Du fjerner det igen fra listen over installerede apps i Indstillinger.$\r$\n$\r$\nTryk på Afslut for at lukke installationsguiden."
LangString FinishText ${LANG_GERMAN} "$(^NameDA) ist für Sie installiert, mit einer Verknüpfung im Startmenü. Entfernen können Sie es über die Liste der installierten Apps in den Einstellungen.$\r$\n$\r$\nKlicken Sie auf Fertigstellen, um den Installationsassistenten zu schließen."
LangString FinishText ${LANG_SWEDISH} "$(^NameDA) är installerat för dig, med en genväg på Start-menyn. Du tar bort det från listan över installerade appar i Inställningar.$\r$\n$\r$\nKlicka på Slutför för att avsluta guiden."
LangString FinishText ${LANG_NORWEGIAN} "$(^NameDA) er installert for deg, med en snarvei på Start-menyen. Du fjerner det fra listen over installerte apper i Innstillinger.$\r$\n$\r$\nTrykk Ferdig for å avslutte installasjonsprogrammet."
LangString FinishText ${LANG_FINNISH} "$(^NameDA) on asennettu sinulle, ja Käynnistä-valikossa on sen pikakuvake. Voit poistaa sen Asetusten asennettujen sovellusten luettelosta.$\r$\n$\r$\nValitse Valmis sulkeaksesi asennusohjelman."
LangString FinishText ${LANG_DUTCH} "$(^NameDA) is voor u geïnstalleerd, met een snelkoppeling in het menu Start. Verwijderen doet u via de lijst met geïnstalleerde apps in Instellingen.$\r$\n$\r$\nKlik op Voltooien om deze wizard te sluiten."

; A program of the install is running (Retry, Cancel).
LangString SetupRunning ${LANG_ENGLISH} "Windrake is running. Close it and try again, or cancel to leave the installed Windrake as it is."
LangString SetupRunning ${LANG_DANISH} "Windrake kører. Luk programmet og prøv igen, eller annuller for at lade den installerede Windrake være, som den er."
LangString SetupRunning ${LANG_GERMAN} "Windrake läuft. Schließen Sie das Programm und versuchen Sie es erneut, oder brechen Sie ab, um das installierte Windrake unverändert zu lassen."
LangString SetupRunning ${LANG_SWEDISH} "Windrake körs. Stäng programmet och försök igen, eller avbryt för att lämna det installerade Windrake som det är."
LangString SetupRunning ${LANG_NORWEGIAN} "Windrake kjører. Lukk programmet og prøv igjen, eller avbryt for å la det installerte Windrake være som det er."
LangString SetupRunning ${LANG_FINNISH} "Windrake on käynnissä. Sulje se ja yritä uudelleen, tai peruuta, jolloin asennettu Windrake jää ennalleen."
LangString SetupRunning ${LANG_DUTCH} "Windrake is actief. Sluit het programma en probeer het opnieuw, of annuleer om de geïnstalleerde Windrake te laten zoals hij is."

LangString UninstallRunning ${LANG_ENGLISH} "Windrake is running. Close it and try again to remove it, or cancel to keep it."
LangString UninstallRunning ${LANG_DANISH} "Windrake kører. Luk programmet og prøv igen for at fjerne det, eller annuller for at beholde det."
LangString UninstallRunning ${LANG_GERMAN} "Windrake läuft. Schließen Sie das Programm und versuchen Sie es erneut, um es zu entfernen, oder brechen Sie ab, um es zu behalten."
LangString UninstallRunning ${LANG_SWEDISH} "Windrake körs. Stäng programmet och försök igen för att ta bort det, eller avbryt för att behålla det."
LangString UninstallRunning ${LANG_NORWEGIAN} "Windrake kjører. Lukk programmet og prøv igjen for å fjerne det, eller avbryt for å beholde det."
LangString UninstallRunning ${LANG_FINNISH} "Windrake on käynnissä. Sulje se ja yritä uudelleen poistaaksesi sen, tai peruuta, niin se säilyy."
LangString UninstallRunning ${LANG_DUTCH} "Windrake is actief. Sluit het programma en probeer het opnieuw om het te verwijderen, of annuleer om het te houden."

; A file of the install is held open by another program (Retry, Cancel).
LangString SetupHeld ${LANG_ENGLISH} "$2 in $0 is open in another program. Close it there and try again, or cancel to leave the installed Windrake as it is."
LangString SetupHeld ${LANG_DANISH} "$2 i $0 er åben i et andet program. Luk den dér og prøv igen, eller annuller for at lade den installerede Windrake være, som den er."
LangString SetupHeld ${LANG_GERMAN} "$2 in $0 ist in einem anderen Programm geöffnet. Schließen Sie die Datei dort und versuchen Sie es erneut, oder brechen Sie ab, um das installierte Windrake unverändert zu lassen."
LangString SetupHeld ${LANG_SWEDISH} "$2 i $0 är öppen i ett annat program. Stäng den där och försök igen, eller avbryt för att lämna det installerade Windrake som det är."
LangString SetupHeld ${LANG_NORWEGIAN} "$2 i $0 er åpen i et annet program. Lukk den der og prøv igjen, eller avbryt for å la det installerte Windrake være som det er."
LangString SetupHeld ${LANG_FINNISH} "$2 kansiossa $0 on auki toisessa ohjelmassa. Sulje se siellä ja yritä uudelleen, tai peruuta, jolloin asennettu Windrake jää ennalleen."
LangString SetupHeld ${LANG_DUTCH} "$2 in $0 is geopend in een ander programma. Sluit het bestand daar en probeer het opnieuw, of annuleer om de geïnstalleerde Windrake te laten zoals hij is."

LangString UninstallHeld ${LANG_ENGLISH} "$2 in $0 is open in another program. Close it there and try again to remove Windrake, or cancel to keep it."
LangString UninstallHeld ${LANG_DANISH} "$2 i $0 er åben i et andet program. Luk den dér og prøv igen for at fjerne Windrake, eller annuller for at beholde det."
LangString UninstallHeld ${LANG_GERMAN} "$2 in $0 ist in einem anderen Programm geöffnet. Schließen Sie die Datei dort und versuchen Sie es erneut, um Windrake zu entfernen, oder brechen Sie ab, um es zu behalten."
LangString UninstallHeld ${LANG_SWEDISH} "$2 i $0 är öppen i ett annat program. Stäng den där och försök igen för att ta bort Windrake, eller avbryt för att behålla det."
LangString UninstallHeld ${LANG_NORWEGIAN} "$2 i $0 er åpen i et annet program. Lukk den der og prøv igjen for å fjerne Windrake, eller avbryt for å beholde det."
LangString UninstallHeld ${LANG_FINNISH} "$2 kansiossa $0 on auki toisessa ohjelmassa. Sulje se siellä ja yritä uudelleen poistaaksesi Windraken, tai peruuta, niin Windrake säilyy."
LangString UninstallHeld ${LANG_DUTCH} "$2 in $0 is geopend in een ander programma. Sluit het bestand daar en probeer het opnieuw om Windrake te verwijderen, of annuleer om het te houden."

; The setup stopped before changing anything.
LangString NotWritten ${LANG_ENGLISH} "Windrake cannot be written to $INSTDIR. Nothing was changed."
LangString NotWritten ${LANG_DANISH} "Windrake kan ikke skrives til $INSTDIR. Intet er ændret."
LangString NotWritten ${LANG_GERMAN} "Windrake kann nicht in $INSTDIR geschrieben werden. Es wurde nichts geändert."
LangString NotWritten ${LANG_SWEDISH} "Windrake kan inte skrivas till $INSTDIR. Ingenting har ändrats."
LangString NotWritten ${LANG_NORWEGIAN} "Windrake kan ikke skrives til $INSTDIR. Ingenting er endret."
LangString NotWritten ${LANG_FINNISH} "Windrakea ei voi kirjoittaa kansioon $INSTDIR. Mitään ei muutettu."
LangString NotWritten ${LANG_DUTCH} "Windrake kan niet naar $INSTDIR worden geschreven. Er is niets gewijzigd."

; The setup installed, but something of the earlier install was in the way.
LangString PartlyReplaced ${LANG_ENGLISH} "Windrake ${VERSION} is installed in $INSTDIR, all but $8, which another program holds open: the earlier version's stays. Close that program and run the setup again."
LangString PartlyReplaced ${LANG_DANISH} "Windrake ${VERSION} er installeret i $INSTDIR, undtagen $8, som et andet program har åben: den tidligere versions fil bliver. Luk det program og kør installationen igen."
LangString PartlyReplaced ${LANG_GERMAN} "Windrake ${VERSION} ist in $INSTDIR installiert, bis auf $8, das ein anderes Programm geöffnet hält: Die Datei der früheren Version bleibt. Schließen Sie dieses Programm und führen Sie das Setup erneut aus."
LangString PartlyReplaced ${LANG_SWEDISH} "Windrake ${VERSION} är installerat i $INSTDIR, utom $8, som ett annat program håller öppen: den tidigare versionens fil ligger kvar. Stäng det programmet och kör installationen igen."
LangString PartlyReplaced ${LANG_NORWEGIAN} "Windrake ${VERSION} er installert i $INSTDIR, unntatt $8, som et annet program holder åpen: filen fra den tidligere versjonen blir liggende. Lukk det programmet og kjør installasjonen igjen."
LangString PartlyReplaced ${LANG_FINNISH} "Windrake ${VERSION} on asennettu kansioon $INSTDIR lukuun ottamatta tiedostoa $8, jota toinen ohjelma pitää auki: aiemman version tiedosto jää paikalleen. Sulje se ohjelma ja suorita asennus uudelleen."
LangString PartlyReplaced ${LANG_DUTCH} "Windrake ${VERSION} is geïnstalleerd in $INSTDIR, behalve $8, dat een ander programma geopend houdt: het bestand van de vorige versie blijft staan. Sluit dat programma en voer de installatie opnieuw uit."

LangString EarlierLeft ${LANG_ENGLISH} "Windrake ${VERSION} is installed in $INSTDIR, but the earlier Windrake in $3 could not be removed completely. Delete what is left of it there."
LangString EarlierLeft ${LANG_DANISH} "Windrake ${VERSION} er installeret i $INSTDIR, men den tidligere Windrake i $3 kunne ikke fjernes helt. Slet det, der er tilbage af den dér."
LangString EarlierLeft ${LANG_GERMAN} "Windrake ${VERSION} ist in $INSTDIR installiert, aber das frühere Windrake in $3 konnte nicht vollständig entfernt werden. Löschen Sie die Reste dort."
LangString EarlierLeft ${LANG_SWEDISH} "Windrake ${VERSION} är installerat i $INSTDIR, men det tidigare Windrake i $3 kunde inte tas bort helt. Radera det som finns kvar där."
LangString EarlierLeft ${LANG_NORWEGIAN} "Windrake ${VERSION} er installert i $INSTDIR, men det tidligere Windrake i $3 kunne ikke fjernes helt. Slett det som er igjen der."
LangString EarlierLeft ${LANG_FINNISH} "Windrake ${VERSION} on asennettu kansioon $INSTDIR, mutta aiempaa Windrakea kansiossa $3 ei voitu poistaa kokonaan. Poista sieltä se, mitä jäi jäljelle."
LangString EarlierLeft ${LANG_DUTCH} "Windrake ${VERSION} is geïnstalleerd in $INSTDIR, maar de vorige Windrake in $3 kon niet volledig worden verwijderd. Verwijder wat daar nog over is."

LangString NotCompleted ${LANG_ENGLISH} "Windrake could not be completed in $INSTDIR. Run the setup again."
LangString NotCompleted ${LANG_DANISH} "Windrake kunne ikke gøres færdig i $INSTDIR. Kør installationen igen."
LangString NotCompleted ${LANG_GERMAN} "Windrake konnte in $INSTDIR nicht fertig installiert werden. Führen Sie das Setup erneut aus."
LangString NotCompleted ${LANG_SWEDISH} "Windrake kunde inte installeras färdigt i $INSTDIR. Kör installationen igen."
LangString NotCompleted ${LANG_NORWEGIAN} "Windrake kunne ikke installeres ferdig i $INSTDIR. Kjør installasjonen igjen."
LangString NotCompleted ${LANG_FINNISH} "Windraken asennusta kansioon $INSTDIR ei saatu valmiiksi. Suorita asennus uudelleen."
LangString NotCompleted ${LANG_DUTCH} "Windrake kon niet volledig worden geïnstalleerd in $INSTDIR. Voer de installatie opnieuw uit."

; The uninstaller put back what it had moved.
LangString NothingRemoved ${LANG_ENGLISH} "$5 in $INSTDIR could not be removed: another program holds it open. Nothing was changed."
LangString NothingRemoved ${LANG_DANISH} "$5 i $INSTDIR kunne ikke fjernes: et andet program har den åben. Intet er ændret."
LangString NothingRemoved ${LANG_GERMAN} "$5 in $INSTDIR konnte nicht entfernt werden: Ein anderes Programm hält die Datei geöffnet. Es wurde nichts geändert."
LangString NothingRemoved ${LANG_SWEDISH} "$5 i $INSTDIR kunde inte tas bort: ett annat program håller den öppen. Ingenting har ändrats."
LangString NothingRemoved ${LANG_NORWEGIAN} "$5 i $INSTDIR kunne ikke fjernes: et annet program holder den åpen. Ingenting er endret."
LangString NothingRemoved ${LANG_FINNISH} "Tiedostoa $5 kansiossa $INSTDIR ei voitu poistaa: toinen ohjelma pitää sitä auki. Mitään ei muutettu."
LangString NothingRemoved ${LANG_DUTCH} "$5 in $INSTDIR kon niet worden verwijderd: een ander programma houdt het geopend. Er is niets gewijzigd."

; The uninstaller removed Windrake, but files of it stayed behind.
LangString NotRemoved ${LANG_ENGLISH} "Windrake is removed, but some of its files in $INSTDIR could not be deleted. Delete the folder yourself."
LangString NotRemoved ${LANG_DANISH} "Windrake er fjernet, men nogle af dets filer i $INSTDIR kunne ikke slettes. Slet selv mappen."
LangString NotRemoved ${LANG_GERMAN} "Windrake wurde entfernt, aber einige seiner Dateien in $INSTDIR konnten nicht gelöscht werden. Löschen Sie den Ordner selbst."
LangString NotRemoved ${LANG_SWEDISH} "Windrake är borttaget, men några av dess filer i $INSTDIR kunde inte raderas. Radera mappen själv."
LangString NotRemoved ${LANG_NORWEGIAN} "Windrake er fjernet, men noen av filene i $INSTDIR kunne ikke slettes. Slett mappen selv."
LangString NotRemoved ${LANG_FINNISH} "Windrake on poistettu, mutta osaa sen tiedostoista kansiossa $INSTDIR ei voitu poistaa. Poista kansio itse."
LangString NotRemoved ${LANG_DUTCH} "Windrake is verwijderd, maar enkele bestanden in $INSTDIR konden niet worden verwijderd. Verwijder de map zelf."
