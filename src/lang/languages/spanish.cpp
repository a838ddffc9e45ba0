/*
 * Gives the Spanish texts of menus, dialogs, tutorial, matches and online play as one Strings
 * value. The game's name is taken from latin_name once and put into the tutorial heading and three
 * tutorial lines, so both titles share all other wording. The function depends on nothing but its
 * argument and leaves no state behind; the caller gets a value that owns its text. Some fields are
 * finished sentences, while others are beginnings to which a number, a name or a reason is added
 * where they are shown, and their wording has to allow for that.
 */
#include "lang/languages/languages.h"

namespace tessarim {

// Fields that get a value appended must be worded so that the value comes last. numbered adds a
// space and the number, so level with 12 reads "NIVEL 12" and card_level with 2 reads "CARTAS DE
// NIVEL 2"; a space at the end of the field would be doubled. owned with three copies reads
// "Tienes: 3", so it carries no colon of its own. save_set_aside ends in "como:" and save_repaired
// in "en:", because the name or the place of the old file comes next; a sentence that went on
// after that point would be cut in two.
Strings spanish(Title title) {
    // Spanish keeps the Latin spelling, so one string serves both heading and body, whereas
    // Japanese and Korean write the name in their own script in the body. The words around it stay
    // the same for either name: Title::halvane gives "Tutorial de Halvane" and "En Halvane, cada
    // jugador tiene cinco cartas". A third title would need no change here, only in latin_name.
    // Holding the name as a std::string lets a sum begin with a literal, as in "En " + name; two
    // plain literals joined by + would not compile.
    const std::string name = latin_name(title);
    // The numbers in the tutorial's examples must agree across entries: 6 beats 3 in the basic
    // rule, 5 meets 5 and 3 meets 3 for Same, and 2 + 6 and 1 + 7 both make 8 for Plus. Sentences
    // may run on, as "coloca una de ellas" continues the entry before it, so edit such entries as
    // a pair. lobby_hint names BUSCAR, CREAR and UNIRSE just as word_quick, word_host and
    // word_client do. cut_off rules out an exchange of cards only if the match is undecided; keep
    // that condition, since late_win and late_loss report a card won or lost in the last online
    // match.
    return {
        .word_language = "ESPANOL",
        .word_tr_on = "MODO ENTRENAMIENTO ACTIVADO",
        .word_tr_off = "MODO ENTRENAMIENTO DESACTIVADO",
        .word_online = "EN RED",
        .word_battle = "BATALLA",
        .word_random = "AL AZAR",
        .word_challenge = "RETO",
        .word_cards = "CARTAS",
        .word_options = "OPCIONES",
        .word_shop = "TIENDA",
        .word_tutorial = "TUTORIAL",
        .word_back = "VOLVER",
        .word_save = "GUARDAR",
        .word_quick = "BUSCAR",
        .word_host = "CREAR",
        .word_client = "UNIRSE",
        .word_my_cards = "MIS CARTAS",
        .word_selected = "ELEGIDAS",
        .word_training = "ENTRENAR",
        .word_sounds = "SONIDOS",
        .word_music = "MUSICA",
        .word_choose_cards = "ELEGIR CARTAS EN EL MENÚ DE LA CUBIERTA",
        .word_registration = "REGISTRO",
        .word_add_message = "MENSAJE...",
        .word_your_power = "TU PODER",
        .word_status_ready = "ESTADO: LISTO PARA CONECTAR",
        .word_players_in_search = "JUGADORES BUSCANDO",
        .word_status_waiting = "ESTADO: ESPERANDO AL INVITADO",
        .word_id = "ID",
        .word_status_connecting = "ESTADO: CONECTANDO",
        .word_status_searching = "ESTADO: BUSCANDO RIVAL DE TU NIVEL",
        .word_chat = "CHAT",
        .word_announcement = "ANUNCIO",
        .word_register_phrase = "CREA UNA CUENTA PARA GUARDAR TU PROGRESO",

        .word_reset_cards = "¡Se restablecerán todas tus cartas!",
        .word_start_random = "¿Empezar la partida con cartas de tu colección elegidas al azar?",
        .word_client_enter_id = "Introduce el ID de sala que te ha dado tu amigo",
        .word_punish_text =
            "¡Has recibido una penalización! No cierres la aplicación antes de que acabe la "
            "partida.",
        .word_online_punish_text =
            "Abandonaste la última partida y tu rival se ha llevado una carta tuya. No cierres la "
            "aplicación antes de que acabe la partida.",
        .word_trainig_message =
            "Si lo activas, no perderás cartas con las derrotas, pero las victorias no darán "
            "recompensas. * Siempre DESACTIVADO en el modo en red *",
        .word_enter_mess = "Escribe tu mensaje",

        .tutorial_title = "Tutorial de " + name,
        .tutorial_m =
            {
                name + " parece un juego sencillo de nueve casillas y diez cartas,",
                "pero esconde mucho más de lo que aparenta. Soy Obrin y seré tu guía.",
                "1. Reglas básicas",
                "En " + name + ", cada jugador tiene cinco cartas y, por turnos,",
                "coloca una de ellas en una de las nueve casillas.",
                "Cada lado de una carta lleva un número del 1 al 9. La A supera al 9 y la B vale "
                "11.",
                "En esta guía, los cuatro lados se llaman Norte, Este, Sur y Oeste.",
                "La carta que juegas se compara con todas las que toca.",
                "Si el lado en contacto de una carta rival es menor, esta pasa a tu color y cuenta "
                "para ti.",
                "En este ejemplo, el lado Este de la carta jugada, un 6,",
                "vence al lado Oeste de la carta roja del tablero, un 3, y la captura.",
                "Al llenarse el tablero se cuentan las cartas de cada color, incluidas las que "
                "quedan en la mano.",
                "Gana quien tenga más cartas.",
                "2. La regla Same",
                "Hasta aquí lo básico, pero " + name + " da para mucho más.",
                "La regla básica exige un número mayor.",
                "Pero si tu carta iguala los lados con que la tocan dos cartas rivales, capturas "
                "las dos.",
                "En este ejemplo, la carta jugada en el centro enfrenta un 5 a un 5 y un 3 a un 3,",
                "y captura dos cartas rojas que se salvarían con la regla básica.",
                "3. La regla Plus",
                "Si los lados en contacto de tu carta y de dos cartas rivales dan la misma suma,",
                "capturas las dos, aunque sus valores sean mayores que los tuyos.",
                "En este ejemplo, 2\u00A0+\u00A06 suman 8 por un lado y 1\u00A0+\u00A07 suman 8 "
                "por el otro,",
                "así que capturas las dos cartas rojas.",
                "4. Cómo jugar",
                "Para jugar una carta, arrástrala desde tu mano a una casilla libre.",
                "Al acabar la partida aparece la pantalla de victoria o de derrota; si pierdes, "
                "verás qué carta te han quitado.",
                "5. Victoria",
                "Si ganas, elige qué carta te llevas haciendo clic en cualquiera de las azules: "
                "son las que has capturado.",
            },

        .north = "Norte",
        .east = "Este",
        .south = "Sur",
        .west = "Oeste",
        .elements_hint =
            "Una casilla con un elemento suma 1 a cada lado de las cartas de ese elemento y resta "
            "1 a todas las demás.",

        .ok = "ACEPTAR",
        .yes = "SI",
        .no = "NO",
        .cancel = "CANCELAR",

        .language_label = "IDIOMA",
        .hd_art = "ARTE HD",
        .reset_label = "CARTAS INICIALES",
        .reset = "REINICIAR",

        .deck_hint = "Arrastra cinco cartas a los huecos de abajo y guarda.",
        .deck_saved = "Tu mazo se ha guardado.",
        .shop_hint = "Haz clic en una carta para comprar una copia.",
        .owned = "Tienes",
        .card_level = "CARTAS DE NIVEL",

        .level = "NIVEL",
        .levels_hint =
            "Supera un nivel para abrir el siguiente. Quien gana se lleva una carta del rival.",
        .level_locked = "Supera primero los niveles anteriores.",
        .step = "ETAPA",
        .lent_deck = "TU MAZO PARA ESTA ETAPA",
        .challenge_hint = "Juegas con un mazo prestado: perder no cuesta nada.",
        .reward = "RECOMPENSA",
        .play = "JUGAR",
        .too_few_cards = "Necesitas al menos cinco cartas. Visita la tienda.",

        .your_turn = "TU TURNO",
        .opponent_turn = "TURNO DEL RIVAL",
        .victory = "VICTORIA",
        .defeat = "DERROTA",
        .draw = "EMPATE",
        .pick_card = "Haz clic en una carta azul para llevártela.",
        .card_won = "Esta carta ya es tuya.",
        .card_lost = "Tu rival se lleva esta carta.",
        .no_exchange = "Ninguna carta cambia de manos.",
        .training_result = "Al entrenar no se gana ni se pierde nada.",
        .draw_awaits = "¡Te espera un premio en el menú principal!",
        .added_to_collection = "Tu colección ha crecido.",
        .rescue = "Te faltan cartas, así que Obrin te da 500 Marl para gastar en la tienda.",

        .save_failed = "No se ha podido guardar tu progreso.",
        .save_set_aside =
            "Tu archivo de guardado estaba dañado y empiezas de cero. El anterior se conserva "
            "como:",
        .save_repaired =
            "Tu archivo de guardado estaba dañado. Se ha conservado lo que se pudo leer; el "
            "archivo "
            "anterior está ahora en:",

        .no_answer = "El servidor no responde:",
        .needs_libcurl =
            "Para jugar en red hace falta la biblioteca libcurl, que no se ha podido cargar:",
        .no_such_room = "Ninguna sala con ese ID espera a un jugador.",
        .server_busy = "El servidor está ocupado. Reinténtalo en un momento.",
        .lobby_hint =
            "BUSCAR encuentra un rival de tu nivel. CREAR abre una sala, y un amigo entra en ella "
            "con UNIRSE.",
        .cancel_hint = "Pulsa de nuevo el botón iluminado para cancelar.",
        .reconnecting = "Conexión perdida. Reconectando...",
        .opponent_away = "Tu rival ha perdido la conexión. Esperando...",
        .opponent_picks = "Tu rival está eligiendo una carta...",
        .awaiting_server = "Esperando al servidor...",
        .opponent_forfeited = "Tu rival ha abandonado. Esta carta ya es tuya.",
        .you_forfeited = "Has tardado demasiado y pierdes esta carta.",
        .no_result = "SIN RESULTADO",
        .cut_off =
            "No hay conexión con el servidor. Si no ha decidido la partida, ninguna carta cambia "
            "de manos.",
        .ended_by_server = "El servidor ha puesto fin a la partida. Ninguna carta cambia de manos.",
        .late_win = "Has ganado una carta en tu última partida en red.",
        .late_loss = "Perdiste tu última partida en red y tu rival se ha llevado una carta.",
    };
}

} // namespace tessarim
