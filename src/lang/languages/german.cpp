/*
 * Produces the German texts for the "de" entry, index 3 of the language table, which next_language
 * reaches from "fr" and leaves for "ja". load_language calls the function by pointer with the
 * chosen title, and the result is a complete Strings that belongs to the caller. Apart from the
 * title's name the wording is fixed, so the title is the one input that can alter the result. The
 * player is addressed as du, in commands such as Klicke and Ziehe as well as in full sentences,
 * and a Sie in a new text would break the tone of the set.
 */
#include "lang/languages/languages.h"

namespace tessarim {

// Several tutorial sentences run over two entries and make sense as a pair. Entry 4 stops at "legt
// in jedem Zug" and entry 5 goes on with "eine davon"; entry 10 names the 6 in the East that does
// the beating, and entry 11 the 3 in the West that is beaten. German word order breaks the
// sentence at other words than English does, yet the pair fills the same two entries, so the first
// example still starts at entry 10. Editing one half means reading the other, and merging or
// dropping an entry moves those after it up.
Strings german(Title title) {
    // The name is used as it comes, with no ending or article, and the sentences are built to take
    // it unchanged: "Anleitung zu " before it in the title, then " wirkt" after it in entry 1, "
    // hat jeder Spieler" in entry 4 and " hat noch mehr" in entry 15. The blanks are inside the
    // literals on either side; without the one after zu, a name N would read zuN. No comma follows
    // the name in entry 4, unlike in English and French, because the verb comes next. As a
    // std::string it can be joined to literals with +.
    const std::string name = latin_name(title);
    // Long texts are cut into neighbouring literals that the compiler joins with nothing between
    // them, so the blank ending a piece matters: without it "abgenommen. " and "Schließe" would
    // read abgenommen.Schließe. A comma there would instead start a new entry in tutorial_m.
    // lobby_hint quotes SCHNELL, EINLADEN and KLIENT from word_quick, word_host and word_client,
    // so a renamed button needs its hint changed too. elements_hint states a rule in numbers: a
    // side of 6 counts as 7 on a card of the field's element and as 5 on another card. Fields
    // stand in the order Strings declares them, as C++ demands.
    return {
        .word_language = "DEUTSCHE",
        .word_tr_on = "TRAININGSMODUS AN",
        .word_tr_off = "TRAININGSMODUS AUS",
        .word_online = "ONLINE",
        .word_battle = "KAMPF",
        .word_random = "ZUFALL",
        .word_challenge = "HERAUSFOR",
        .word_cards = "KARTEN",
        .word_options = "OPTIONEN",
        .word_shop = "LADEN",
        .word_tutorial = "ANLEITUNG",
        .word_back = "ZURUCK",
        .word_save = "SPEICHERN",
        .word_quick = "SCHNELL",
        .word_host = "EINLADEN",
        .word_client = "KLIENT",
        .word_my_cards = "SAMMLUNG",
        .word_selected = "AUSWAHL",
        .word_training = "TRAINING",
        .word_sounds = "EFFEKTE",
        .word_music = "MUSIK",
        .word_choose_cards = "STELLE ERST DEIN DECK ZUSAMMEN",
        .word_registration = "REGISTRIEREN",
        .word_add_message = "NACHRICHT...",
        .word_your_power = "DEINE KRAFT",
        .word_status_ready = "STATUS: BEREIT ZUM VERBINDEN",
        .word_players_in_search = "SUCHENDE SPIELER",
        .word_status_waiting = "STATUS: WARTE AUF MITSPIELER",
        .word_id = "ID",
        .word_status_connecting = "STATUS: VERBINDE",
        .word_status_searching = "STATUS: SUCHE GLEICH STARKEN GEGNER",
        .word_chat = "CHAT",
        .word_announcement = "MITTEILUNG",
        .word_register_phrase = "REGISTRIERE DICH, UM DEINEN FORTSCHRITT ZU SICHERN",

        .word_reset_cards = "Alle deine Karten werden zurückgesetzt!",
        .word_start_random = "Das Spiel mit zufällig gewählten Karten aus deiner Sammlung starten?",
        .word_client_enter_id = "Gib die Raum-ID ein, die dein Freund dir genannt hat",
        .word_punish_text =
            "Du hast eine Strafe erhalten! Schließe die Anwendung nicht vor dem Ende der Partie.",
        .word_online_punish_text =
            "Du hast die letzte Partie verlassen, und dein Gegner hat dir eine Karte abgenommen. "
            "Schließe die Anwendung nicht vor dem Ende der Partie.",
        .word_trainig_message =
            "In diesem Modus kostet dich eine Niederlage keine Karte, ein Sieg bringt aber auch "
            "keine Belohnung. * Im Online-Modus immer deaktiviert *",
        .word_enter_mess = "Gib deine Nachricht ein",

        .tutorial_title = "Anleitung zu " + name,
        .tutorial_m =
            {
                name + " wirkt mit neun Feldern und zehn Karten wie ein einfaches Spiel,",
                "doch es steckt weit mehr darin. Ich bin Obrin und zeige dir, wie es geht.",
                "1. Grundlagen",
                "In " + name + " hat jeder Spieler fünf Karten und legt in jedem Zug",
                "eine davon auf eines der neun Felder.",
                "Jede Seite einer Karte trägt eine Zahl von 1 bis 9. A ist höher als 9, und B "
                "steht für 11.",
                "Die vier Seiten heißen in dieser Anleitung Norden, Osten, Süden und Westen.",
                "Deine ausgespielte Karte wird mit jeder Karte verglichen, die sie berührt.",
                "Ist die angrenzende Seite einer gegnerischen Karte niedriger, nimmt diese deine "
                "Farbe an und zählt für dich.",
                "In diesem Beispiel schlägt die 6 im Osten der ausgespielten Karte",
                "die 3 im Westen der roten Karte auf dem Brett und erobert sie.",
                "Ist das Brett voll, werden die Karten jeder Farbe gezählt, auch die auf der Hand.",
                "Wer mehr Karten hat, gewinnt.",
                "2. Die Same-Regel",
                "So weit das Grundspiel, doch " + name + " hat noch mehr zu bieten.",
                "Die Grundregel verlangt eine höhere Zahl.",
                "Trifft deine Karte aber bei zwei gegnerischen Karten jeweils auf die gleiche "
                "Zahl, eroberst du beide.",
                "In diesem Beispiel trifft die Karte in der Mitte mit einer 5 auf eine 5 und mit "
                "einer 3 auf eine 3",
                "und erobert zwei rote Karten, die nach der Grundregel sicher wären.",
                "3. Die Plus-Regel",
                "Ergeben die angrenzenden Seiten deiner Karte und zweier gegnerischer Karten "
                "jeweils dieselbe Summe,",
                "eroberst du beide, selbst wenn ihre Werte höher sind als deine.",
                "In diesem Beispiel ergibt 2\u00A0+\u00A06 auf der einen Seite 8 und "
                "1\u00A0+\u00A07 auf der anderen "
                "ebenfalls 8,",
                "also werden beide roten Karten erobert.",
                "4. Spielablauf",
                "Um eine Karte auszuspielen, ziehe sie aus deiner Hand auf ein freies Feld.",
                "Am Ende der Partie erscheint die Seite für Sieg oder Niederlage; nach einer "
                "Niederlage siehst du dort deine verlorene Karte.",
                "5. Sieg",
                "Nach einem Sieg wählst du deine Beute mit einem Klick auf eine blaue Karte: Blau "
                "sind die, die du erobert hast.",
            },

        .north = "Norden",
        .east = "Osten",
        .south = "Süden",
        .west = "Westen",
        .elements_hint =
            "Ein Elementfeld erhöht jede Seite einer Karte dieses Elements um 1 und senkt sie bei "
            "allen anderen Karten um 1.",

        .ok = "OK",
        .yes = "JA",
        .no = "NEIN",
        .cancel = "ABBRECHEN",

        .language_label = "SPRACHE",
        .hd_art = "HD-GRAFIK",
        .reset_label = "STARTKARTEN",
        .reset = "RESET",

        .deck_hint = "Ziehe fünf Karten auf die Plätze unten und speichere.",
        .deck_saved = "Dein Deck ist gespeichert.",
        .shop_hint = "Klicke auf eine Karte, um sie zu kaufen.",
        .owned = "Besitz",
        .card_level = "KARTENLEVEL",

        .level = "LEVEL",
        .levels_hint =
            "Jeder Sieg öffnet das nächste Level. Der Sieger erhält eine Karte des Verlierers.",
        .level_locked = "Gewinne zuerst die vorherigen Level.",
        .step = "ETAPPE",
        .lent_deck = "DEIN DECK IN DIESER ETAPPE",
        .challenge_hint = "Dein Deck ist geliehen, eine Niederlage kostet also nichts.",
        .reward = "BELOHNUNG",
        .play = "SPIELEN",
        .too_few_cards = "Du brauchst mindestens fünf Karten. Besuche den Laden.",

        .your_turn = "DEIN ZUG",
        .opponent_turn = "GEGNER AM ZUG",
        .victory = "SIEG",
        .defeat = "NIEDERLAGE",
        .draw = "REMIS",
        .pick_card = "Klicke auf eine blaue Karte, um sie zu nehmen.",
        .card_won = "Diese Karte gehört jetzt dir.",
        .card_lost = "Dein Gegner nimmt diese Karte.",
        .no_exchange = "Keine Karte wechselt den Besitzer.",
        .training_result = "Im Training gewinnst und verlierst du nichts.",
        .draw_awaits = "Im Hauptmenü wartet ein Bonus auf dich!",
        .added_to_collection = "Deiner Sammlung hinzugefügt.",
        .rescue = "Dir fehlen Karten, darum schenkt Obrin dir 500 Marl für den Laden.",

        .save_failed = "Dein Fortschritt konnte nicht gespeichert werden.",
        .save_set_aside =
            "Dein Spielstand war beschädigt, daher beginnt ein neues Spiel. Die alte Datei heißt "
            "jetzt:",
        .save_repaired =
            "Dein Spielstand war beschädigt. Was lesbar war, bleibt erhalten; die alte Datei liegt "
            "jetzt hier:",

        .no_answer = "Keine Antwort vom Server:",
        .needs_libcurl =
            "Für Online-Spiele wird die Bibliothek libcurl benötigt, die sich nicht laden ließ:",
        .no_such_room = "Kein Raum mit dieser ID wartet auf einen Spieler.",
        .server_busy = "Der Server ist ausgelastet. Versuche es gleich noch mal.",
        .lobby_hint =
            "SCHNELL sucht einen gleich starken Gegner. EINLADEN öffnet einen Raum, ein Freund "
            "tritt mit KLIENT bei.",
        .cancel_hint = "Zum Abbrechen die leuchtende Taste erneut drücken.",
        .reconnecting = "Verbindung verloren. Neuer Versuch...",
        .opponent_away = "Dein Gegner hat die Verbindung verloren. Bitte warten...",
        .opponent_picks = "Dein Gegner wählt eine Karte...",
        .awaiting_server = "Warte auf den Server...",
        .opponent_forfeited = "Dein Gegner hat aufgegeben. Diese Karte gehört jetzt dir.",
        .you_forfeited = "Du hast zu lange gebraucht und verlierst diese Karte.",
        .no_result = "KEIN ERGEBNIS",
        .cut_off =
            "Der Server ist nicht erreichbar. Hat er die Partie nicht gewertet, behält jeder seine "
            "Karten.",
        .ended_by_server = "Der Server hat die Partie beendet. Keine Karte wechselt den Besitzer.",
        .late_win = "Deine letzte Online-Partie hat dir eine Karte eingebracht.",
        .late_loss =
            "Du hast deine letzte Online-Partie verloren, und dein Gegner hat eine Karte genommen.",
    };
}

} // namespace tessarim
