/*
 * Supplies the French texts, reached through the "fr" entry at index 2 of the language table, so
 * next_language arrives here from "ru" and leaves for "de". The caller passes the title that
 * load_language picked; the function reads its name once, then fills one Strings in a single
 * expression and returns it. Short labels in capitals, full sentences and the tutorial sit side by
 * side in that object. The player is addressed as vous, in the tutorial as in the messages, and a
 * new sentence has to keep to that form.
 */
#include "lang/languages/languages.h"

namespace tessarim {

Strings french(Title title) {
    // The name is set into sentences at four points: after "Tutoriel " in the title, at the start
    // of tutorial entry 1, after "Dans " in entry 4 and after "mais " in entry 15. The literals
    // beside it bring the blanks, so with a name N entry 4 begins "Dans N, chaque joueur". No
    // article or ending depends on the name, and so the sentences need no separate wording for
    // each title. Being a std::string, it also makes the + chains work, since C++ can't add two
    // bare literals.
    const std::string name = latin_name(title);
    // Hints repeat labels word for word, so both have to change together: lobby_hint names RAPIDE,
    // INVITER and KLIENT from word_quick, word_host and word_client, word_choose_cards points to
    // CARTES from word_cards, and deck_hint ends in validez to match VALIDER. Labels in capitals
    // go without accents, as in DEFI and FRANCAIS, while sentences keep them. The 29 tutorial
    // entries match the English ones one for one, with Same and Plus left untranslated in the
    // headings. The examples must keep the same numbers: 6 against 3, then 5 with 5 and 3 with 3,
    // then two sums of 8.
    return {
        .word_language = "FRANCAIS",
        .word_tr_on = "MODE DE FORMATION ACTIVE",
        .word_tr_off = "MODE DE FORMATION OFF",
        .word_online = "EN LIGNE",
        .word_battle = "COMBAT",
        .word_random = "AU HASARD",
        .word_challenge = "DEFI",
        .word_cards = "CARTES",
        .word_options = "OPTIONS",
        .word_shop = "BOUTIQUE",
        .word_tutorial = "TUTORIEL",
        .word_back = "RETOUR",
        .word_save = "VALIDER",
        .word_quick = "RAPIDE",
        .word_host = "INVITER",
        .word_client = "KLIENT",
        .word_my_cards = "MES CARTES",
        .word_selected = "CHOISIES",
        .word_training = "FORMATION",
        .word_sounds = "SONS",
        .word_music = "MUSIQUE",
        .word_choose_cards = "COMPOSEZ VOTRE DECK DANS CARTES",
        .word_registration = "INSCRIPTION",
        .word_add_message = "MESSAGE...",
        .word_your_power = "VOTRE FORCE",
        .word_status_ready = "STATUT: CONNEXION POSSIBLE",
        .word_players_in_search = "JOUEURS EN ATTENTE",
        .word_status_waiting = "STATUT: EN ATTENTE D'UN JOUEUR",
        .word_id = "ID",
        .word_status_connecting = "STATUT: CONNEXION",
        .word_status_searching = "STATUT: RECHERCHE D'UN RIVAL DE TAILLE",
        .word_chat = "DISCUSSION",
        .word_announcement = "ANNONCE",
        .word_register_phrase = "INSCRIVEZ-VOUS POUR GARDER VOTRE PROGRESSION",

        .word_reset_cards = "Toutes vos cartes seront réinitialisées\u00a0!",
        .word_start_random =
            "Lancer la partie avec des cartes tirées au hasard dans votre collection\u00a0?",
        .word_client_enter_id = "Entrez l'ID du salon que votre ami vous a donné",
        .word_punish_text =
            "Vous avez reçu une pénalité\u00a0! Ne fermez pas l'application avant la fin de la "
            "partie.",
        .word_online_punish_text =
            "Vous avez quitté la dernière partie et votre adversaire vous a pris une carte. Ne "
            "fermez pas l'application avant la fin de la partie.",
        .word_trainig_message =
            "Dans ce mode, une défaite ne vous coûte aucune carte, mais une victoire ne rapporte "
            "rien. * Toujours DÉSACTIVÉ en mode en ligne *",
        .word_enter_mess = "entrez votre message",

        .tutorial_title = "Tutoriel " + name,
        .tutorial_m =
            {
                name + " a l'air d'un jeu tout simple, avec ses neuf cases et ses dix cartes,",
                "mais il cache bien des secrets. Je suis Obrin, laissez-moi vous guider.",
                "1. Les bases",
                "Dans " + name + ", chaque joueur a cinq cartes en main et, à son tour,",
                "en pose une sur l'une des neuf cases.",
                "Chaque côté d'une carte porte un chiffre de 1 à 9. Le A bat le 9, et le B vaut "
                "11.",
                "Ce guide nomme les quatre côtés Nord, Est, Sud et Ouest.",
                "La carte que vous jouez est comparée à toutes celles qu'elle touche.",
                "Une carte adverse dont le côté en contact est plus faible prend votre couleur et "
                "compte pour vous.",
                "Dans cet exemple, le côté Est de la carte jouée, un 6,",
                "bat le côté Ouest de la carte rouge déjà posée, un 3, et la capture.",
                "Une fois le plateau rempli, on compte les cartes de chaque couleur, y compris "
                "celles restées en main.",
                "Le camp qui en a le plus l'emporte.",
                "2. La règle Same",
                "Voilà pour les bases, mais " + name + " ne s'arrête pas là.",
                "La règle de base exige un chiffre plus élevé.",
                "Mais si deux cartes adverses touchent la vôtre par des côtés égaux aux siens, "
                "vous les capturez toutes les deux.",
                "Dans cet exemple, la carte jouée au centre oppose un 5 à un 5 et un 3 à un 3,",
                "et capture deux cartes rouges que la règle de base aurait épargnées.",
                "3. La règle Plus",
                "Si les côtés en contact de votre carte et de deux cartes adverses donnent la même "
                "somme,",
                "vous capturez les deux, même si leurs valeurs dépassent les vôtres.",
                "Dans cet exemple, 2\u00A0+\u00A06 font 8 d'un côté et 1\u00A0+\u00A07 font 8 de "
                "l'autre,",
                "si bien que les deux cartes rouges sont capturées.",
                "4. Jouer",
                "Pour jouer une carte, faites-la glisser de votre main vers une case libre.",
                "La partie se termine sur l'écran de victoire ou de défaite\u00a0; en cas de "
                "défaite, il vous montre la carte perdue.",
                "5. La victoire",
                "Après une victoire, cliquez sur la carte bleue que vous voulez prendre\u00a0: les "
                "bleues sont celles que vous avez capturées.",
            },

        .north = "Nord",
        .east = "Est",
        .south = "Sud",
        .west = "Ouest",
        .elements_hint =
            "Une case élémentaire ajoute 1 à chaque côté d'une carte de son élément et retire 1 à "
            "toute autre carte.",

        .ok = "OK",
        .yes = "OUI",
        .no = "NON",
        .cancel = "ANNULER",

        .language_label = "LANGUE",
        .hd_art = "IMAGES HD",
        .reset_label = "CARTES INITIALES",
        .reset = "RESTAURER",

        .deck_hint = "Glissez cinq cartes dans les cases du bas, puis validez.",
        .deck_saved = "Votre deck est enregistré.",
        .shop_hint = "Cliquez sur une carte pour l'acheter.",
        .owned = "Copies",
        .card_level = "CARTES DE NIVEAU",

        .level = "NIVEAU",
        .levels_hint =
            "Gagnez un niveau pour ouvrir le suivant. Le vainqueur prend une carte au perdant.",
        .level_locked = "Gagnez d'abord les niveaux précédents.",
        .step = "PALIER",
        .lent_deck = "VOTRE DECK POUR CE PALIER",
        .challenge_hint = "Le deck vous est prêté\u00a0: une défaite ne coûte rien.",
        .reward = "GAIN",
        .play = "JOUER",
        .too_few_cards = "Il vous faut au moins cinq cartes. Passez à la boutique.",

        .your_turn = "VOTRE TOUR",
        .opponent_turn = "TOUR ADVERSE",
        .victory = "VICTOIRE",
        .defeat = "PARTIE PERDUE",
        .draw = "MATCH NUL",
        .pick_card = "Cliquez sur une carte bleue pour la prendre.",
        .card_won = "Cette carte est désormais à vous.",
        .card_lost = "Votre adversaire prend cette carte.",
        .no_exchange = "Chacun garde ses cartes.",
        .training_result = "En formation, rien ne se gagne ni ne se perd.",
        .draw_awaits = "Un bonus vous attend au menu principal\u00a0!",
        .added_to_collection = "Votre collection s'agrandit.",
        .rescue =
            "Vous manquez de cartes\u00a0: Obrin vous offre 500 Marl à dépenser à la boutique.",

        .save_failed = "Impossible de sauvegarder votre progression.",
        .save_set_aside =
            "Votre sauvegarde est endommagée\u00a0: le jeu repart de zéro. L'ancien fichier est "
            "conservé sous\u00a0:",
        .save_repaired =
            "Votre sauvegarde était endommagée\u00a0: ce qui était lisible a été conservé, et "
            "l'ancien "
            "fichier se trouve désormais ici\u00a0:",

        .no_answer = "Le serveur ne répond pas\u00a0:",
        .needs_libcurl =
            "Le jeu en ligne a besoin de la bibliothèque libcurl, qui n'a pas pu être "
            "chargée\u00a0:",
        .no_such_room = "Aucun salon avec cet ID n'attend de joueur.",
        .server_busy = "Le serveur est occupé. Réessayez dans un instant.",
        .lobby_hint =
            "RAPIDE trouve un adversaire de votre force. INVITER ouvre un salon, qu'un ami rejoint "
            "avec KLIENT.",
        .cancel_hint = "Rappuyez sur le bouton allumé pour annuler.",
        .reconnecting = "Connexion perdue. Reconnexion...",
        .opponent_away = "Votre adversaire a perdu la connexion. Patientez...",
        .opponent_picks = "Votre adversaire choisit une carte...",
        .awaiting_server = "En attente du serveur...",
        .opponent_forfeited = "Votre adversaire a déclaré forfait. Cette carte est à vous.",
        .you_forfeited = "Vous avez trop tardé et perdez cette carte.",
        .no_result = "PARTIE INTERROMPUE",
        .cut_off =
            "Le serveur est injoignable. S'il n'a pas désigné de vainqueur, chacun garde ses "
            "cartes.",
        .ended_by_server = "Le serveur a mis fin à la partie. Chacun garde ses cartes.",
        .late_win = "Votre dernière partie en ligne vous a rapporté une carte.",
        .late_loss =
            "Vous avez perdu votre dernière partie en ligne et votre adversaire a pris une carte.",
    };
}

} // namespace tessarim
