/*
 * Builds the English texts of the game: button labels, questions, hints, match messages and the
 * tutorial. The language table holds the function under "en" at index 0, and load_language calls
 * it through that pointer, so it also serves when the settings hold a code that matches no entry.
 * Data flows one way: the title comes in, its name is fetched and worked into the tutorial, and a
 * filled Strings goes back by value. No state is kept here between calls, so a change of language
 * or title takes another call.
 */
#include "lang/languages/languages.h"

namespace tessarim {

// Some texts quote others and have to change together. lobby_hint spells out QUICK, HOST and
// CLIENT, the exact words of word_quick, word_host and word_client, so renaming a button leaves
// the hint pointing at a label that is gone. save_set_aside, save_repaired, no_answer and
// needs_libcurl end in a colon because a detail is meant to follow, such as the place of the old
// file; on their own they read as unfinished. rescue has its 500 Marl typed into the sentence, so
// the text does not follow if the amount is changed elsewhere.
Strings english(Title title) {
    // Held as a std::string because + joins text only when one side is a string object: name + "
    // Tutorial" compiles, whereas two literals can't be added. Neighbouring literals need no +, as
    // the compiler joins them first. The name goes into four places, tutorial_title and entries 1,
    // 4 and 15 of tutorial_m, and fetching it once keeps them alike. The text around it carries
    // its own spaces and commas, as in "In " + name + ", each player", so an edit has to keep the
    // blank before the name and the comma after it.
    const std::string name = latin_name(title);
    return {
        .word_language = "ENGLISH",
        .word_tr_on = "TRAINING MODE ON",
        .word_tr_off = "TRAINING MODE OFF",
        .word_online = "ONLINE",
        .word_battle = "BATTLE",
        .word_random = "RANDOM",
        .word_challenge = "CHALLENGE",
        .word_cards = "CARDS",
        .word_options = "OPTIONS",
        .word_shop = "SHOP",
        .word_tutorial = "TUTORIAL",
        .word_back = "BACK",
        .word_save = "SAVE",
        .word_quick = "QUICK",
        .word_host = "HOST",
        .word_client = "CLIENT",
        .word_my_cards = "MY CARDS",
        .word_selected = "SELECTED",
        .word_training = "TRAINING",
        .word_sounds = "SOUNDS",
        .word_music = "MUSIC",
        .word_choose_cards = "CHOOSE CARDS IN DECK MENU",
        .word_registration = "REGISTRATION",
        .word_add_message = "MESSAGE...",
        .word_your_power = "YOUR POWER",
        .word_status_ready = "STATUS: READY FOR CONNECT",
        .word_players_in_search = "PLAYERS IN SEARCH",
        .word_status_waiting = "STATUS: WAITING FOR CLIENT",
        .word_id = "ID",
        .word_status_connecting = "STATUS: CONNECTING",
        .word_status_searching = "STATUS: SEARCHING FOR EQUAL OPPONENT",
        .word_chat = "CHAT",
        .word_announcement = "ANNOUNCEMENT",
        .word_register_phrase = "REGISTER SO THAT YOUR PROGRESS IS SAVED",

        .word_reset_cards = "All your cards will be reseted!",
        .word_start_random = "Start the game with randomly selected cards from your collection?",
        .word_client_enter_id = "Enter the room ID that your friend told you",
        .word_punish_text =
            "You have been punished! Don't close the application before game is end.",
        .word_online_punish_text =
            "You are out of the last game and your opponent has taken your card. Don't close the "
            "application before game is end.",
        .word_trainig_message =
            "If enabled, you cannot lose a card when you lose, but there will be no rewards if you "
            "win. *Always DISABLED in Online mode*",
        .word_enter_mess = "Enter your message",

        .tutorial_title = name + " Tutorial",
        .tutorial_m =
            {
                name + " looks like a simple game of nine fields and ten cards,",
                "but it holds far more than it shows. Let me, Obrin, be your guide.",
                "1. Basics",
                "In " + name + ", each player holds five cards and, turn by turn,",
                "places one of them on one of the nine fields.",
                "Each side of a card bears a number from 1 to 9. A ranks above 9, and B stands for "
                "11.",
                "This guide calls the four sides North, East, South and West.",
                "The card you play is compared with every card that it touches.",
                "An opposing card whose touching side is lower turns to your colour and counts for "
                "you.",
                "In this example the East side of the played card, a\u00A06,",
                "beats the West side of the red card already on the board, a\u00A03, and takes it.",
                "When the board is full, the cards of each colour are counted, those left in the "
                "hands included.",
                "The side with more cards wins.",
                "2. Same",
                "That is the basic game, but there is more to " + name + ".",
                "The basic rule needs a higher number.",
                "But when two opposing cards both touch your card with sides equal to its own, you "
                "take them both.",
                "In this example the card played in the centre meets a\u00A05 with a\u00A05 and "
                "a\u00A03 with a\u00A03,",
                "and takes two red cards that the basic rule would leave.",
                "3. Plus",
                "If the touching sides of your card and two of the opponent's cards add up to the "
                "same sum,",
                "you take both, even when their values are higher than yours.",
                "In this example 2\u00A0+\u00A06 makes 8 on one side and 1\u00A0+\u00A07 makes 8 "
                "on the other,",
                "so both red cards are taken.",
                "4. Playing",
                "To play a card, drag it from your hand onto a free field.",
                "At the end of the match the game goes on to the victory or loss page; after a "
                "loss it shows you the card you have lost.",
                "5. Victory",
                "After a win, choose the card to take by clicking on any blue card: those are the "
                "ones you captured.",
            },

        .north = "North",
        .east = "East",
        .south = "South",
        .west = "West",
        .elements_hint =
            "A field with an element adds 1 to every side of a card of that element, and takes 1 "
            "from any other card.",

        .ok = "OK",
        .yes = "YES",
        .no = "NO",
        .cancel = "CANCEL",

        .language_label = "LANGUAGE",
        .hd_art = "HD ART",
        .reset_label = "STARTING CARDS",
        .reset = "RESET",

        .deck_hint = "Drag five cards into the slots below, then save.",
        .deck_saved = "Your deck is saved.",
        .shop_hint = "Click a card to buy a copy.",
        .owned = "Owned",
        .card_level = "CARD LEVEL",

        .level = "LEVEL",
        .levels_hint = "Win a level to open the next. The winner takes one of the loser's cards.",
        .level_locked = "Win the levels before this one first.",
        .step = "STEP",
        .lent_deck = "YOUR DECK FOR THIS STEP",
        .challenge_hint = "You play with a lent deck, so a loss costs nothing.",
        .reward = "REWARD",
        .play = "PLAY",
        .too_few_cards = "You need at least five cards. Visit the shop.",

        .your_turn = "YOUR TURN",
        .opponent_turn = "OPPONENT'S TURN",
        .victory = "VICTORY",
        .defeat = "DEFEAT",
        .draw = "DRAW",
        .pick_card = "Click a blue card to take it.",
        .card_won = "This card is now yours.",
        .card_lost = "Your opponent takes this card.",
        .no_exchange = "No card changes hands.",
        .training_result = "In training nothing is won or lost.",
        .draw_awaits = "A bonus awaits you on the main menu!",
        .added_to_collection = "Added to your collection.",
        .rescue = "You are short of cards, so Obrin gives you 500 Marl to spend in the shop.",

        .save_failed = "Your progress could not be saved.",
        .save_set_aside =
            "Your save file was damaged, so a new game begins. The old file was kept as:",
        .save_repaired =
            "Your save file was damaged. What could be read was kept, and the old file is now:",

        .no_answer = "No answer from the server:",
        .needs_libcurl = "Online play needs libcurl, which could not be loaded:",
        .no_such_room = "No room with that ID is waiting for a player.",
        .server_busy = "The server is busy. Try again in a moment.",
        .lobby_hint =
            "QUICK finds an opponent of your power. HOST opens a room, and a friend joins it with "
            "CLIENT.",
        .cancel_hint = "Press the lit button again to cancel.",
        .reconnecting = "Connection lost. Reconnecting...",
        .opponent_away = "Your opponent has lost the connection. Waiting...",
        .opponent_picks = "Your opponent is choosing a card...",
        .awaiting_server = "Waiting for the server...",
        .opponent_forfeited = "Your opponent has forfeited. This card is now yours.",
        .you_forfeited = "You took too long and have forfeited this card.",
        .no_result = "NO RESULT",
        .cut_off =
            "The server cannot be reached. Unless it has decided the match, no card changes hands.",
        .ended_by_server = "The server has ended the match. No card changes hands.",
        .late_win = "Your last online match has won you a card.",
        .late_loss = "You lost your last online match, and your opponent has taken a card.",
    };
}

} // namespace tessarim
