/*
 * Returns the Korean wording of the interface, from button labels to online messages, in a single
 * Strings value. The game's name is first chosen in Hangul and the tutorial is then built around
 * it; the heading alone uses the Latin spelling from latin_name. The two titles therefore differ
 * in the heading and in three tutorial lines, and nowhere else. The 29 tutorial entries keep the
 * same order as in Japanese and Spanish, with section headings in the 3rd, 14th, 20th, 25th and
 * 28th place, so a line moved here no longer matches the other languages.
 */
#include "lang/languages/languages.h"

namespace tessarim {

// Korean particles depend on the last sound of the word before them, and here they are fixed in
// the literals. "은" fits 테사림 and 할베인; a name ending in a vowel would need "는" in the first entry
// and in the one that opens the Same section, while "에서는" in the fourth entry fits either ending.
// A Title added later takes the second branch and shows as 할베인 until the choice of name is
// extended. As the name is a std::string, literals can stand on both sides of it.
Strings korean(Title title) {
    // Both names end in a consonant, so the same particles follow either.
    const std::string name = title == Title::tessarim ? "테사림" : "할베인";
    return {
        .word_language = "한국어",
        .word_tr_on = "연습 모드 켜짐",
        .word_tr_off = "연습 모드 꺼짐",
        .word_online = "온라인",
        .word_battle = "배틀",
        .word_random = "랜덤",
        .word_challenge = "도전",
        .word_cards = "카드",
        .word_options = "설정",
        .word_shop = "상점",
        .word_tutorial = "튜토리얼",
        .word_back = "뒤로",
        .word_save = "저장",
        .word_quick = "빠른 대전",
        .word_host = "방 만들기",
        .word_client = "참가",
        .word_my_cards = "내 카드",
        .word_selected = "선택됨",
        .word_training = "연습",
        .word_sounds = "효과음",
        .word_music = "음악",
        .word_choose_cards = "덱 메뉴에서 카드를 선택하세요",
        .word_registration = "가입",
        .word_add_message = "메시지...",
        .word_your_power = "내 전투력",
        .word_status_ready = "상태 : 연결 준비 완료",
        .word_players_in_search = "검색 중인 플레이어",
        .word_status_waiting = "상태 : 참가자 기다리는 중",
        .word_id = "ID",
        .word_status_connecting = "상태 : 연결 중",
        .word_status_searching = "상태 : 비슷한 실력의 상대 찾는 중",
        .word_chat = "채팅",
        .word_announcement = "공지 사항",
        .word_register_phrase = "진행 상황을 저장하려면 가입하세요",

        .word_reset_cards = "모든 카드가 초기화됩니다!",
        .word_start_random = "컬렉션에서 무작위로 고른 카드로 대전을 시작할까요?",
        .word_client_enter_id = "친구가 알려 준 방 ID를 입력하세요.",
        .word_punish_text = "페널티를 받았습니다! 대전이 끝나기 전에 앱을 종료하지 마세요.",
        .word_online_punish_text =
            "지난 대전에서 도중에 나가 상대가 카드를 가져갔습니다. 대전이 끝나기 전에 앱을 "
            "종료하지 마세요.",
        .word_trainig_message =
            "켜 두면 져도 카드를 잃지 않지만, 이겨도 보상을 받을 수 없습니다. * 온라인 모드에서는 "
            "항상 꺼집니다 *",
        .word_enter_mess = "메시지를 입력하세요",

        .tutorial_title = latin_name(title) + " 튜토리얼",
        .tutorial_m =
            {
                name + "은 아홉 칸과 카드 열 장으로 하는 단순한 게임 같지만,",
                "보기보다 훨씬 깊이가 있습니다. 저 오브린이 안내해 드리겠습니다.",
                "1. 기본 규칙",
                name + "에서는 각 플레이어가 카드 다섯 장을 들고, 차례마다",
                "아홉 칸 중 한 곳에 한 장씩 놓습니다.",
                "카드의 각 변에는 1부터 9까지의 숫자가 있습니다. A는 9보다 높고, B는 11을 "
                "뜻합니다.",
                "여기서는 네 변을 북쪽, 동쪽, 남쪽, 서쪽이라고 부릅니다.",
                "카드를 놓으면 맞닿은 모든 카드와 숫자를 비교합니다.",
                "맞닿은 변의 숫자가 더 낮은 상대 카드는 내 색으로 바뀌어 내 점수가 됩니다.",
                "이 예에서는 방금 놓은 카드의 동쪽 숫자 6이",
                "보드에 있던 빨간 카드의 서쪽 숫자 3을 이겨 그 카드를 빼앗습니다.",
                "보드가 가득 차면 손에 남은 카드까지 포함해 색깔별로 카드를 셉니다.",
                "카드가 더 많은 쪽이 이깁니다.",
                "2. Same 규칙",
                "여기까지가 기본이지만, " + name + "은 이것이 전부가 아닙니다.",
                "기본 규칙에서는 더 높은 숫자가 필요합니다.",
                "하지만 상대 카드 두 장과 맞닿은 변의 숫자가 각각 같으면 두 장 모두 빼앗습니다.",
                "이 예에서는 가운데 놓은 카드의 5가 5와, 3이 3과 맞닿아",
                "기본 규칙으로는 얻을 수 없는 빨간 카드 두 장을 빼앗습니다.",
                "3. Plus 규칙",
                "내 카드와 상대 카드 두 장이 맞닿은 변의 합이 양쪽 모두 같으면,",
                "상대의 숫자가 더 높아도 두 장 모두 빼앗습니다.",
                "이 예에서는 한쪽이 2\u00A0+\u00A06으로 8, 다른 쪽도 1\u00A0+\u00A07로 8이 되므로",
                "빨간 카드 두 장을 모두 빼앗습니다.",
                "4. 대전 진행",
                "카드를 놓으려면 손에 든 카드를 빈칸으로 드래그하세요.",
                "대전이 끝나면 승리 또는 패배 화면으로 넘어가며, 졌을 때는 잃은 카드가 표시됩니다.",
                "5. 승리",
                "이기면 파란 카드 중 하나를 클릭해 가져올 카드를 고르세요. 파란 카드는 대전 중에 "
                "빼앗은 카드입니다.",
            },

        .north = "북쪽",
        .east = "동쪽",
        .south = "남쪽",
        .west = "서쪽",
        .elements_hint =
            "속성이 있는 칸에서는 같은 속성 카드의 모든 변이 1 오르고, 그 밖의 카드는 1 "
            "내려갑니다.",

        .ok = "확인",
        .yes = "예",
        .no = "아니요",
        .cancel = "취소",

        .language_label = "언어",
        .hd_art = "고화질",
        .reset_label = "시작 카드",
        .reset = "초기화",

        .deck_hint = "카드 다섯 장을 아래 슬롯으로 드래그한 뒤 저장하세요.",
        .deck_saved = "덱을 저장했습니다.",
        .shop_hint = "카드를 클릭하면 한 장을 구매합니다.",
        .owned = "보유",
        .card_level = "카드 레벨",

        .level = "레벨",
        .levels_hint = "이기면 다음 레벨이 열립니다. 승자는 패자의 카드 한 장을 가져갑니다.",
        .level_locked = "이전 레벨을 먼저 클리어하세요.",
        .step = "스테이지",
        .lent_deck = "이번 스테이지의 덱",
        .challenge_hint = "빌린 덱으로 싸우므로 져도 잃는 것이 없습니다.",
        .reward = "보상",
        .play = "시작",
        .too_few_cards = "카드가 다섯 장 이상 필요합니다. 상점에 들러 보세요.",

        .your_turn = "내 차례",
        .opponent_turn = "상대 차례",
        .victory = "승리",
        .defeat = "패배",
        .draw = "무승부",
        .pick_card = "가져올 파란 카드를 클릭하세요.",
        .card_won = "이 카드를 획득했습니다.",
        .card_lost = "상대가 이 카드를 가져갑니다.",
        .no_exchange = "주고받는 카드가 없습니다.",
        .training_result = "연습에서는 얻는 것도 잃는 것도 없습니다.",
        .draw_awaits = "메인 메뉴에서 보너스가 기다립니다!",
        .added_to_collection = "컬렉션에 추가되었습니다.",
        .rescue = "카드가 부족하여 오브린이 상점에서 쓸 500마를을 선물합니다.",

        .save_failed = "진행 상황을 저장하지 못했습니다.",
        .save_set_aside =
            "저장 파일이 손상되어 새 게임을 시작합니다. 이전 파일은 다음 이름으로 보관했습니다:",
        .save_repaired =
            "저장 파일이 손상되었습니다. 읽을 수 있는 내용은 그대로 유지했으며, 이전 파일은 다음 "
            "위치에 있습니다:",

        .no_answer = "서버가 응답하지 않습니다:",
        .needs_libcurl = "온라인 대전에는 libcurl이 필요하지만 불러오지 못했습니다:",
        .no_such_room = "해당 ID로 참가자를 기다리는 방이 없습니다.",
        .server_busy = "서버가 혼잡합니다. 잠시 후 다시 시도하세요.",
        .lobby_hint =
            "[빠른 대전]은 비슷한 실력의 상대를 찾습니다. [방 만들기]로 방을 열면 친구가 [참가]로 "
            "들어옵니다.",
        .cancel_hint = "취소하려면 불이 켜진 버튼을 다시 누르세요.",
        .reconnecting = "연결이 끊겼습니다. 다시 연결하는 중...",
        .opponent_away = "상대의 연결이 끊겼습니다. 기다리는 중...",
        .opponent_picks = "상대가 카드를 고르는 중...",
        .awaiting_server = "서버 응답을 기다리는 중...",
        .opponent_forfeited = "상대가 기권했습니다. 이 카드를 획득했습니다.",
        .you_forfeited = "시간이 초과되어 이 카드를 잃었습니다.",
        .no_result = "결과 없음",
        .cut_off = "서버에 연결할 수 없습니다. 승패가 확정되지 않았다면 주고받는 카드는 없습니다.",
        .ended_by_server = "서버가 대전을 종료했습니다. 주고받는 카드가 없습니다.",
        .late_win = "지난 온라인 대전에서 카드 한 장을 획득했습니다.",
        .late_loss = "지난 온라인 대전에서 패배하여 상대가 카드 한 장을 가져갔습니다.",
    };
}

} // namespace tessarim
