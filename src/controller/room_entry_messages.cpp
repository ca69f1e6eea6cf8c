/*
 * Holds the first-visit narration as a fixed table and hands it out as a read-only view.
 * DisplayMessageAboutMove walks it after each completed move, picks rows whose room id is the
 * current view and whose flag is unset, then sets the flag so the text does not return.
 */
#include "controller/room_entry_messages.h"

#include <array>

namespace velmora {
namespace {

// The size must match the number of rows: too many do not compile, and too few leave blank rows at
// the end. Each row needs its own flag, or one room's narration would silence another's. The two
// languages may differ in length: bg_game01_03 has three Japanese lines, the one about the cold
// air being shown first, and a single English one. Ids have gaps, so rows are matched by id and
// not by position.
const std::array<RoomEntryMessage, 18> kMessages = {{
    {"keM02", "bg_game01_02",
     {"奥には遺体を保管する冷凍庫が威圧感を放っている", "こちらにも遺体が横たわっている"},
     {"There is a freezer in the back.", "There's one over here too."}},
    {"keM03", "bg_game01_03",
     {"一刻も早く完全な記憶を取り戻し、ここを脱出しよう", "上階へ続く階段は確実に真相へと繋がっている",
      "霊安室の外の空気は冷たく重い"},
     {"Remember complete memory as soon as possible, and escape from here."}},
    {"keM04", "bg_game02_01",
     {"そう簡単に出られるとは思っていないさ", "1階の入り口方面はシャッターで閉ざされている"},
     {"The corridor to the entrance is closed with a shutter."}},
    {"keM05", "bg_game02_02",
     {"使えるものがないか探してみよう", "ようやく受付ロビーに出ることができた"},
     {"look for what you need.", "Finally you were able to go to the reception lobby."}},
    {"keM06", "bg_game02_03",
     {"しかし、あの血だまりは何だ。気味が悪い", "さすがに病院だ。清潔に保たれている。", "ここは1階のトイレだ"},
     {"Here is the first floor bathroom."}},
    {"keM07", "bg_game02_04",
     {"上への階段には炎が立ちふさがっている。何とかせねばなるまい",
      "階段を上るのがこれほどまでに辛いとはな。身体に異変が起きている証拠だろう"},
     {"It's not so easy for me to go up the stairs."}},
    {"keM08", "bg_game03_01",
     {"窓からは外が眺められそうだが、閉塞感は消えないだろう", "かすかに薬品の臭いが漂っている"},
     {"There is a smell of chemicals in the air."}},
    {"keM09", "bg_game03_02",
     {"私の身体の不調はそこから生まれてきたのだろうか", "この先は手術室のようだ"},
     {"This is the operating room."}},
    {"keM10", "bg_game03_03",
     {"心の奥底から哀しみがにじみ出てくるような感覚だ", "202号室。この病室には不思議な空気が流れている"},
     {"Mysterious air is flowing in this hospital room."}},
    {"keM11", "bg_game03_04",
     {"重要な手がかりがあるかもしれない。念入りに調べる必要がある", "203号室。他の病室とは異なり、大きな本棚が置かれている"},
     {"This is the room 203. There is a big bookshelf."}},
    {"keM12", "bg_game03_05",
     {"理由は分からないが、私の身体は震えている", "様々な人間の絶望や憎悪、亡き患者の生に対する執着",
      "ここは手術室だ。異様な雰囲気が漂っている"},
     {"This is the operating room."}},
    {"keM13", "bg_game03_06",
     {"防火扉が閉まっている。上へ行く方法は他にはないだろう",
      "身体の痺れはさほど気にならなくなってきたが、やはり体力は不充分だ"},
     {"There is no other way to go up.", "The fire door is closed."}},
    {"keM14", "bg_game04_01",
     {"奥へ行くにはシャッターを開ける必要があるが、気が重い", "3階まで来たが、ここは2階と似たような構造だな"},
     {"This is the structure similar to the second floor."}},
    {"keM15", "bg_game04_02",
     {"記憶を取り戻すために必ず調べる必要がある", "この先には院長室がある。重要なものがあるはずだ"},
     {"There is the director's office ahead."}},
    {"keM16", "bg_game04_03",
     {"この病室の患者はおそらく生きてはいないだろう", "301号室。ベッドの上には血痕が付着している"},
     {"Patients in this room will probably not live."}},
    {"keM17", "bg_game04_04",
     {"気は進まないが文句を言える状況にはない", "304号室。ダンボールと紙、薬品などが散乱している"},
     {"Like a hoarding house.", "Cardboard, paper and medicine are scattered."}},
    {"keM18", "bg_game04_05",
     {"手術室でも見かけた台座がここにもある。何か重要なものに違いない", "院長室だけあって高級そうな造りだ"},
     {"It must be something important.", "There is also a pedestal that you saw in the operating room."}},
    {"keM20", "bg_game04_07",
     {"これといって使えるものは無さそうだが", "会議用と思しきテーブルや椅子が大量に置かれている"},
     {"There are many tables and chairs for meetings."}},
}};

}  // namespace

// The view stays valid for the rest of the program. The vectors are filled at startup, so static
// initializers elsewhere must not call this.
std::span<const RoomEntryMessage> RoomEntryMessages() { return kMessages; }

}  // namespace velmora
