/*
 * Supplies the Japanese texts of the game as one Strings value, put together from fixed literals
 * and the game's name. The Title passed in changes the tutorial heading and three tutorial lines;
 * all other fields read the same for both titles. Nothing is kept between calls and each Text owns
 * its characters, so showing the other title means calling again and replacing the whole value.
 * The compiler notices a missing field, because Text has no default constructor, but it can't tell
 * whether a sentence stands in the right field.
 */
#include "lang/languages/languages.h"

namespace tessarim {

// The fields are filled by designated initializers, which C++ accepts only in the order in which
// Strings declares them. A new field therefore goes into the same position in each language
// function, and a function that lacks it does not compile. The heading takes latin_name while the
// running text takes the katakana name: for Title::halvane the heading is "Halvane チュートリアル" and
// the first line begins with "ハルヴェインは".
Strings japanese(Title title) {
    // Any value other than Title::tessarim gets the Halvane name, here and in latin_name, so a
    // third title would compile and show that name until both places know it. The particles は and
    // では follow either name unchanged. The type has to be std::string: it makes + join text, even
    // where a literal comes first as in "基本は以上ですが、" + name, while two bare literals can't be
    // added.
    const std::string name = title == Title::tessarim ? "テッサリム" : "ハルヴェイン";
    // Neighbouring literals are joined with nothing between them. Japanese needs no space there,
    // so a split may fall inside a word: "閉" and "じないでください" become "閉じないでください". In tutorial_m a
    // lost comma would merge two of the 29 entries, and the 28 left do not compile. lobby_hint
    // quotes クイック, ホスト and 参加, so it changes together with word_quick, word_host and word_client.
    // The lobby panel itself adds ":" or "..." to several words and breaks them at '#', so leave
    // such endings and that sign out of them.
    return {
        .word_language = "日本人",
        .word_tr_on = "練習モード オン",
        .word_tr_off = "練習モード オフ",
        .word_online = "オンライン",
        .word_battle = "バトル",
        .word_random = "ランダム",
        .word_challenge = "チャレンジ",
        .word_cards = "カード",
        .word_options = "設定",
        .word_shop = "ショップ",
        .word_tutorial = "遊び方",
        .word_back = "戻る",
        .word_save = "保存",
        .word_quick = "クイック",
        .word_host = "ホスト",
        .word_client = "参加",
        .word_my_cards = "所持カード",
        .word_selected = "選択中",
        .word_training = "練習",
        .word_sounds = "効果音",
        .word_music = "音楽",
        .word_choose_cards = "デッキ画面でカードを選んでください",
        .word_registration = "登録",
        .word_add_message = "メッセージ...",
        .word_your_power = "あなたの戦力",
        .word_status_ready = "状態：接続できます",
        .word_players_in_search = "検索中のプレイヤー",
        .word_status_waiting = "状態：参加者を待っています",
        .word_id = "ID",
        .word_status_connecting = "状態：接続中",
        .word_status_searching = "状態：同じ強さの相手を検索中",
        .word_chat = "チャット",
        .word_announcement = "お知らせ",
        .word_register_phrase = "登録すると進行状況が保存されます",

        .word_reset_cards = "すべてのカードがリセットされます！",
        .word_start_random = "コレクションからランダムに選んだカードで対戦を始めますか？",
        .word_client_enter_id = "友達から聞いたルームIDを入力してください",
        .word_punish_text =
            "ペナルティを受けました！対戦が終わるまで、アプリを閉じないでください。",
        .word_online_punish_text =
            "前回の対戦を途中で抜けたため、相手にカードを取られました。対戦が終わるまで、アプリを閉"
            "じないでください。",
        .word_trainig_message =
            "オンにすると、負けてもカードを失いませんが、勝っても報酬はもらえません。*オンライン"
            "では常に無効*",
        .word_enter_mess = "メッセージを入力してください",

        .tutorial_title = latin_name(title) + " チュートリアル",
        .tutorial_m =
            {
                name + "は、9つのマスと10枚のカードだけの単純なゲームに見えますが、",
                "実はとても奥が深いのです。このオブリンがご案内しましょう。",
                "1. 基本",
                name + "では、各プレイヤーが5枚のカードを持ち、",
                "交互に1枚ずつ、9つのマスのどれかに置いていきます。",
                "カードの各辺には1から9の数字があります。Aは9より強く、Bは11を表します。",
                "ここでは4つの辺を北、東、南、西と呼びます。",
                "置いたカードは、隣り合うすべてのカードと比べられます。",
                "接する辺の数字が小さい相手のカードは、あなたの色に変わり、あなたの得点になります"
                "。",
                "この例では、置いたカードの東の6が、",
                "盤上にある赤いカードの西の3に勝ち、そのカードを奪います。",
                "盤面が埋まったら、手札に残った分も含めて、色ごとにカードを数えます。",
                "枚数の多いほうが勝ちです。",
                "2. Sameルール",
                "基本は以上ですが、" + name + "はそれだけではありません。",
                "基本ルールでは、相手より大きい数字が必要です。",
                "しかし、相手のカード2枚と接する辺の数字がそれぞれ同じなら、2枚とも奪えます。",
                "この例では、中央に置いたカードが5と5、3と3で接しているので、",
                "基本ルールでは奪えない赤いカードを2枚とも奪います。",
                "3. Plusルール",
                "自分のカードと相手のカード2枚で、接する辺の数字の合計がどちらも同じなら、",
                "相手の数字のほうが大きくても2枚とも奪えます。",
                "この例では、一方が2\u00A0+\u00A06で8、もう一方も1\u00A0+\u00A07で8になるので、",
                "赤いカードを2枚とも奪います。",
                "4. 対戦の進め方",
                "カードを置くには、手札から空いているマスへドラッグします。",
                "対戦が終わると勝利または敗北の画面に進み、負けたときは失ったカードが表示されます"
                "。",
                "5. 勝利",
                "勝ったら、青いカードをクリックして、もらう1枚を選びます。青いカードは、対戦中にあ"
                "なたが奪ったものです。",
            },

        .north = "北",
        .east = "東",
        .south = "南",
        .west = "西",
        .elements_hint =
            "属性のあるマスでは、同じ属性のカードはすべての辺が1上がり、それ以外のカードは1下がりま"
            "す。",

        .ok = "OK",
        .yes = "はい",
        .no = "いいえ",
        .cancel = "キャンセル",

        .language_label = "言語",
        .hd_art = "高画質",
        .reset_label = "初期カード",
        .reset = "リセット",

        .deck_hint = "カードを5枚、下の枠にドラッグして保存してください。",
        .deck_saved = "デッキを保存しました。",
        .shop_hint = "カードをクリックすると1枚購入できます。",
        .owned = "所持数",
        .card_level = "カードレベル",

        .level = "レベル",
        .levels_hint = "勝つと次のレベルが開放されます。勝者は敗者のカードを1枚もらえます。",
        .level_locked = "先に前のレベルをクリアしてください。",
        .step = "ステージ",
        .lent_deck = "このステージのデッキ",
        .challenge_hint = "貸し出しデッキで戦うので、負けても何も失いません。",
        .reward = "報酬",
        .play = "プレイ",
        .too_few_cards = "カードが5枚以上必要です。ショップで購入しましょう。",

        .your_turn = "あなたの番",
        .opponent_turn = "相手の番",
        .victory = "勝利",
        .defeat = "敗北",
        .draw = "引き分け",
        .pick_card = "欲しい青いカードをクリックしてください。",
        .card_won = "このカードを手に入れました。",
        .card_lost = "このカードを相手に取られました。",
        .no_exchange = "カードのやり取りはありません。",
        .training_result = "練習では、得るものも失うものもありません。",
        .draw_awaits = "メインメニューでボーナスが待っています！",
        .added_to_collection = "コレクションに追加されました。",
        .rescue = "カードが足りないため、オブリンがショップで使える500マールをくれました。",

        .save_failed = "進行状況を保存できませんでした。",
        .save_set_aside = "セーブデータが壊れていたため、最初から始めます。元のファイルの保存名：",
        .save_repaired =
            "セーブデータが壊れていました。読み取れた内容はそのまま引き継ぎ、元のファイルは次の場所"
            "に残しました：",

        .no_answer = "サーバーから応答がありません：",
        .needs_libcurl = "オンライン対戦には libcurl が必要ですが、読み込めませんでした：",
        .no_such_room = "そのIDで参加者を待っているルームはありません。",
        .server_busy = "サーバーが混雑しています。少し待ってからお試しください。",
        .lobby_hint =
            "「クイック」で同じ強さの相手を探します。「ホスト」でルームを作ると、友達が「参加」で入"
            "れます。",
        .cancel_hint = "光っているボタンをもう一度押すとキャンセルできます。",
        .reconnecting = "接続が切れました。再接続しています…",
        .opponent_away = "相手の接続が切れました。復帰を待っています…",
        .opponent_picks = "相手がカードを選んでいます…",
        .awaiting_server = "サーバーの応答を待っています…",
        .opponent_forfeited = "相手が棄権しました。このカードを手に入れました。",
        .you_forfeited = "時間切れのため、このカードを失いました。",
        .no_result = "無効試合",
        .cut_off =
            "サーバーに接続できません。勝敗が確定していなければ、カードのやり取りはありません。",
        .ended_by_server = "サーバーが対戦を終了しました。カードのやり取りはありません。",
        .late_win = "前回のオンライン対戦でカードを1枚獲得しました。",
        .late_loss = "前回のオンライン対戦に敗れ、相手にカードを1枚取られました。",
    };
}

} // namespace tessarim
