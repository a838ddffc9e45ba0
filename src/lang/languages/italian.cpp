/*
 * Delivers the Italian texts for "it", the last entry of the language table at index 7, from which
 * next_language wraps round to "en". load_language picks the title and calls the function through
 * the table, and the function answers with a newly built Strings that holds the labels, messages
 * and tutorial together. The name of the title is the one part not written out here; the rest is
 * fixed wording. The player is addressed as tu, as in Scegli, Premi and Attendi, and new texts
 * have to follow that form to fit in.
 */
#include "lang/languages/languages.h"

namespace tessarim {

// The tutorial sets out the rules from simple to complex: capture by a higher side, then Same,
// then Plus, then play and victory. A beats 9 and B is 11, which leaves 10 for A. Ten cards share
// nine fields, so one is still in a hand when the board is full, and the count therefore takes in
// the cards in hand. In the examples 6 beats 3, a 5 meets a 5 and a 3 meets a 3, and 2 + 6 equals
// 1 + 7. All this is plain text, so a change to the rules has to be carried into each language by
// hand.
Strings italian(Title title) {
    // Each + makes a new string and leaves name as it is, so one copy can serve tutorial_title and
    // then entries 1, 4 and 15 of tutorial_m. The Italian wording fits a name without an article:
    // "Tutorial di " and "In " go before it, while " sembra", " ogni giocatore" and " non finisce
    // qui." go after it. With a name N, entry 4 reads "In N ogni giocatore", with no comma after
    // the name. The blanks belong to the literals, and an edit that trims them would run the name
    // into the next word.
    const std::string name = latin_name(title);
    // lobby_hint quotes RAPIDA, OSPITA and UNISCITI, the words of word_quick, word_host and
    // word_client, so hint and buttons must be renamed together. Labels in capitals carry no
    // accents, as in MODALITA and SI, while sentences do, as in modalità. Texts that end in a
    // colon, such as save_repaired and needs_libcurl, are worded for a detail to come after them.
    // rescue states 500 Marl as plain text and has to be kept equal to the sum the game gives. C++
    // fixes the order of the fields to that of Strings, and a field left out takes its default, so
    // a new text needs adding in each language.
    return {
        .word_language = "ITALIANO",
        .word_tr_on = "MODALITA ALLENAMENTO ATTIVA",
        .word_tr_off = "MODALITA TRAINING OFF",
        .word_online = "ONLINE",
        .word_battle = "BATTAGLIA",
        .word_random = "CASUALE",
        .word_challenge = "SFIDA",
        .word_cards = "CARTE",
        .word_options = "OPZIONI",
        .word_shop = "NEGOZIO",
        .word_tutorial = "TUTORIAL",
        .word_back = "INDIETRO",
        .word_save = "SALVA",
        .word_quick = "RAPIDA",
        .word_host = "OSPITA",
        .word_client = "UNISCITI",
        .word_my_cards = "COLLEZIONE",
        .word_selected = "SCELTE",
        .word_training = "ALLENAMENTO",
        .word_sounds = "SUONI",
        .word_music = "MUSICA",
        .word_choose_cards = "SCEGLI LE CARTE NEL MENU MAZZO",
        .word_registration = "REGISTRATI",
        .word_add_message = "MESSAGGIO...",
        .word_your_power = "LA TUA FORZA",
        .word_status_ready = "STATO: PRONTO A CONNETTERSI",
        .word_players_in_search = "GIOCATORI IN CODA",
        .word_status_waiting = "STATO: IN ATTESA DI UN GIOCATORE",
        .word_id = "ID",
        .word_status_connecting = "STATO: CONNESSIONE",
        .word_status_searching = "STATO: RICERCA AVVERSARIO ALLA PARI",
        .word_chat = "CHAT",
        .word_announcement = "ANNUNCIO",
        .word_register_phrase = "REGISTRATI PER SALVARE I TUOI PROGRESSI",

        .word_reset_cards = "Tutte le tue carte saranno reimpostate!",
        .word_start_random = "Iniziare la partita con carte scelte a caso dalla tua collezione?",
        .word_client_enter_id = "Inserisci l'ID della stanza che ti ha dato il tuo amico",
        .word_punish_text =
            "Hai ricevuto una penalità! Non chiudere l'applicazione prima della fine della "
            "partita.",
        .word_online_punish_text =
            "Hai abbandonato l'ultima partita e l'avversario ti ha preso una carta. Non chiudere "
            "l'applicazione prima della fine della partita.",
        .word_trainig_message =
            "In questa modalità le sconfitte non ti costano carte, ma le vittorie non danno "
            "ricompense. * Sempre DISATTIVATA in modalità online *",
        .word_enter_mess = "Scrivi il tuo messaggio",

        .tutorial_title = "Tutorial di " + name,
        .tutorial_m =
            {
                name + " sembra un gioco semplice, con nove caselle e dieci carte,",
                "ma nasconde molto più di quanto mostri. Sono Obrin e ti farò da guida.",
                "1. Le basi",
                "In " + name + " ogni giocatore ha cinque carte e, a turno,",
                "ne mette una su una delle nove caselle.",
                "Ogni lato di una carta ha un numero da 1 a 9. La A supera il 9 e la B vale 11.",
                "In questa guida i quattro lati si chiamano Nord, Est, Sud e Ovest.",
                "La carta che giochi viene confrontata con tutte quelle che tocca.",
                "Se il lato a contatto di una carta avversaria è più basso, questa prende il tuo "
                "colore e conta per te.",
                "In questo esempio il lato Est della carta giocata, un 6,",
                "batte il lato Ovest della carta rossa già in tavola, un 3, e la cattura.",
                "Quando le caselle sono tutte piene si contano le carte di ogni colore, comprese "
                "quelle rimaste in mano.",
                "Vince chi ha più carte.",
                "2. La regola Same",
                "Queste sono le basi, ma " + name + " non finisce qui.",
                "La regola base richiede un numero più alto.",
                "Ma se due carte avversarie toccano la tua con lati uguali ai suoi, le catturi "
                "entrambe.",
                "In questo esempio la carta giocata al centro oppone un 5 a un 5 e un 3 a un 3,",
                "e cattura due carte rosse che con la regola base si salverebbero.",
                "3. La regola Plus",
                "Se i lati a contatto della tua carta e di due carte avversarie danno la stessa "
                "somma,",
                "le catturi entrambe, anche se i loro valori sono più alti dei tuoi.",
                "In questo esempio 2\u00A0+\u00A06 fa 8 da un lato e 1\u00A0+\u00A07 fa 8 "
                "dall'altro,",
                "quindi catturi entrambe le carte rosse.",
                "4. Come si gioca",
                "Per giocare una carta, trascinala dalla tua mano su una casella libera.",
                "A fine partita compare la schermata di vittoria o di sconfitta; se perdi, ti "
                "mostra la carta che hai ceduto.",
                "5. Vittoria",
                "Dopo una vittoria, scegli la carta da prendere cliccando su una di quelle blu: "
                "sono le carte che hai catturato.",
            },

        .north = "Nord",
        .east = "Est",
        .south = "Sud",
        .west = "Ovest",
        .elements_hint =
            "Una casella con un elemento aggiunge 1 a ogni lato delle carte di quell'elemento e "
            "toglie 1 a tutte le altre.",

        .ok = "OK",
        .yes = "SI",
        .no = "NO",
        .cancel = "ANNULLA",

        .language_label = "LINGUA",
        .hd_art = "GRAFICA HD",
        .reset_label = "CARTE INIZIALI",
        .reset = "REIMPOSTA",

        .deck_hint = "Trascina cinque carte negli spazi in basso, poi salva.",
        .deck_saved = "Il tuo mazzo è stato salvato.",
        .shop_hint = "Clicca su una carta per comprarne una copia.",
        .owned = "Copie",
        .card_level = "CARTE DI LIVELLO",

        .level = "LIVELLO",
        .levels_hint =
            "Supera un livello per aprire il successivo. Chi vince prende una carta a chi perde.",
        .level_locked = "Supera prima i livelli precedenti.",
        .step = "TAPPA",
        .lent_deck = "IL TUO MAZZO PER LA TAPPA",
        .challenge_hint = "Giochi con un mazzo in prestito: perdere non costa nulla.",
        .reward = "RICOMPENSA",
        .play = "GIOCA",
        .too_few_cards = "Ti servono almeno cinque carte. Visita il negozio.",

        .your_turn = "TOCCA A TE",
        .opponent_turn = "TURNO AVVERSARIO",
        .victory = "VITTORIA",
        .defeat = "SCONFITTA",
        .draw = "PAREGGIO",
        .pick_card = "Clicca su una carta blu per prenderla.",
        .card_won = "Ora questa carta è tua.",
        .card_lost = "L'avversario prende questa carta.",
        .no_exchange = "Ognuno tiene le proprie carte.",
        .training_result = "In allenamento non si vince e non si perde nulla.",
        .draw_awaits = "Un bonus ti aspetta nel menu principale!",
        .added_to_collection = "La tua collezione si arricchisce.",
        .rescue = "Sei a corto di carte: Obrin ti regala 500 Marl da spendere nel negozio.",

        .save_failed = "Impossibile salvare i tuoi progressi.",
        .save_set_aside =
            "Il salvataggio era danneggiato, quindi si ricomincia. Il vecchio file è conservato "
            "come:",
        .save_repaired =
            "Il salvataggio era danneggiato. Quanto era leggibile è stato conservato; il vecchio "
            "file "
            "ora si trova qui:",

        .no_answer = "Il server non risponde:",
        .needs_libcurl =
            "Per giocare online serve la libreria libcurl, che non è stato possibile caricare:",
        .no_such_room = "Nessuna stanza con questo ID attende un giocatore.",
        .server_busy = "Il server è occupato. Riprova tra poco.",
        .lobby_hint =
            "RAPIDA trova un avversario della tua forza. OSPITA apre una stanza, in cui un amico "
            "entra con UNISCITI.",
        .cancel_hint = "Premi di nuovo il pulsante acceso per annullare.",
        .reconnecting = "Connessione persa. Riconnessione...",
        .opponent_away = "L'avversario ha perso la connessione. Attendi...",
        .opponent_picks = "L'avversario sta scegliendo una carta...",
        .awaiting_server = "In attesa del server...",
        .opponent_forfeited = "L'avversario si è ritirato. Ora questa carta è tua.",
        .you_forfeited = "Hai impiegato troppo tempo e perdi questa carta.",
        .no_result = "NESSUN RISULTATO",
        .cut_off =
            "Il server non è raggiungibile. Se non ha deciso la partita, ognuno tiene le proprie "
            "carte.",
        .ended_by_server = "Il server ha interrotto la partita. Ognuno tiene le proprie carte.",
        .late_win = "L'ultima partita online ti ha fatto vincere una carta.",
        .late_loss = "Hai perso l'ultima partita online e l'avversario ha preso una carta.",
    };
}

} // namespace tessarim
