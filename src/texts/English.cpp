// English texts and item names, and the fallback table for every language without its own.
#include "TextTables.h"

namespace plk {

// The table is built on the first call and the same object is handed out ever after, so callers
// may hold the reference but cannot change the texts. FallbackTexts starts from a copy of this
// table, so a rewording here also reaches the languages without their own texts, except for the
// few entries replaced there.
const TextTables& EnglishTexts() {
  // Texts are told apart by their place in a list, so a new one in the middle shifts all that
  // follow. Neighbouring literals without a comma are one text: the first Tuto entry is written as
  // two literals, and a comma lost between two entries would join them and move the rest up by
  // one. The empty entry in RGPD keeps the one after it in sixth place. Spaces at the ends, as in
  // " Sudden Death" or "Your Score : ", are part of the text. %1$s marks where a value goes: with
  // 10, "win %1$s levels" reads "win 10 levels".
  static const TextTables t{
      .Begin = {"Normal",
                "MultiPlayer",
                "Option",
                "Credits",
                "Quit",
                "Classic",
                "Time Attack",
                " Sudden Death",
                "Suprem",
                "Local",
                "World",
                "Back",
                "Reverse",
                "Levels",
                "To win a trophy, win %1$s levels in any Game mode",
                "How to play",
                "Information",
                "Normal mode",
                "Reverse Mode",
                "You are level: %1$s",
                "To go to the next level you have to succeed %1$s levels in a row",
                "Your trophies",
                "Trophy",
                "Try the Reverse mode !",
                "Plinketo"},
      .Loose = {"Welcome", "You Loose", "Try Again ?", "Your items for the next Game", "Back", "Continue", "Play",
                "Retry ?", "Shop", "Win booster : Rate this App!", "Your Score : ", "New Record!", "Congratulation",
                "How to play?", "You want to tell us something? Send us a message!"},
      .Tuto = {"In this game, we present you 3 pictures. Two images will have a common theme but not the third one. "
               "The goal is to click on the image whose theme differs from that of the other two.",
               "Your number of clicks is limited. The number of authorized cliques is written next to this image "
               "which represents a hand",
               "Your time is limited. Attention, depending on the number of nieau successful, the time to solve the "
               "next enigma may vary.",
               "We just offer you a BOOSTERS gift. Each BOOSTERS has a different function and must be assigned to "
               "start a level.",
               "This Boosters will add you a try.", "This boosters will make the time slower",
               "This booster will allow you to pause the game",
               "This Boosters will allow you to pass to the next level without solving the current level.",
               "How To Play"},
      .Bonus = {"You have won a new bonus!", "Thanks", "You won a new trophy :"},
      .MultiLoose = {"Play again", "Quit", "You win", "You Loose", "Pause", "Continue"},
      .Option = {"Music", "Sound", "Vibration",
                 "Player 1 Win : ", "Player 2 Win : ", "Player 1 Try : ", "Player 2 try : "},
      .Rate = {"If you enjoy using this game, please take a moment to rate it. Thanks for your support!", "Rate",
               "Remind me later",
               "Click on the number of stars you wish to assign to the game, with 1 star being the worst rating, 5 "
               "being the best.",
               "No thanks", "Later"},
      .RGPD = {"Dear user! We use Google Admob to show ads. Ads support our work, and enable further development of "
               "this app. In line with the new European Data Protection Regulation (GDPR), we need your consent to "
               "serve ads tailored for you.",
               "Yes, continue to show relevant ads", "No, show ads that are irrelevant", "Vornholt", "",
               "Google Admob"},
      .Shop = {"Free extra life", "Get a life booster", "Get a time booster", "Get a Pause booster",
               "Get a Next Booster", "Back", "Shop"},
      .Info = {"The ad is loading, wait a few moments, and try again. If advertising does not load, check your "
               "Internet connection. If your connection is functional and it still does not work, there is no more "
               "ads for today, try again tomorrow.",
               "Code and graphics by Vornholt. The pictures come from free open picture libraries: Noto Emoji, "
               "Twemoji, OpenMoji, Fluent Emoji (flat and 3D), IconPark, Emoji One, Streamline, Firefox OS Emoji, "
               "Game Icons, Health Icons, the Tux Paint stamps and the Open Clip Art Library, and from drawings of "
               "our own.",
               "Back"},
      .TutoSteps = {"Remember: to win, you must click on the image whose subject has nothing to do with the other two "
                    "images",
                    "Remember: in this game mode to win, you have to click on the two pictures whose subject has "
                    "nothing to do with the third picture",
                    "back",
                    "Click on the button indicate with the hand. This bonus will slow down the flow of time. You will "
                    "have more time to finish each puzzle!",
                    "Click on the indicated button with a hand. This bonus will add a try, you will have more "
                    "opportunity to try to answer to win",
                    "Click on the button indicated by the hand, you will be able to use during the game the next "
                    "bonus, which will allow you to pass to the next puzzle if you judge that proposing too "
                    "difficult.",
                    "Click on the button indicated by the hand, you can use during the game the bonus pause, which "
                    "will allow you to pause the timer if you feel that the proposal is too difficult."},
      .Next = "To launch the next game click on play",
      .HowTo = {"How to play", "back", "Rules", "Use bonus"},
      .ContinueVids = {"You can continue where you lost the game by watching a bonus video or abandon the game.What do "
                       "you want to do? ",
                       "Continue", "Quit"},
      .TrophyMenu = {"Back", "Normal", "Reverse", "Classic", "Time Attack", " Sudden Death", "Suprem", "in %1$s mode",
                     "when you are playing %1$s", "win %1$s levels"},
      .Mail = {"Game Message: Plinketo",
               "Tell us what you think of the game, or errors that you have seen and we will correct them in the next "
               "update. we are a relay little team and we nee help and encouragement. Thank you for your help and "
               "encouragement!\nWrite your message here : "},
  };
  return t;
}

// Takes the English table whole and then replaces or trims eight entries: two in Loose, four in
// Option, one in TutoSteps and one in ContinueVids. Like the English table it is built once, on
// the first call, and shared from then on. An edit to the English form of a replaced entry does
// not show here and has to be made in both places if both should change.
const TextTables& FallbackTexts() {
  // The lambda is called on the spot, which lets the table be edited while it is put together and
  // still be const afterwards.
  static const TextTables t = [] {
    // A copy, not a reference: the edits below must not reach the English table. The call also
    // builds that table if nobody has asked for it yet, so the two functions may be called in
    // either order.
    TextTables f = EnglishTexts();
    f.Loose[loose::NEW_RECORD] = "New Recod!";
    // Without the question mark that the English entry in Loose ends with.
    f.Loose[loose::HOW_TO_PLAY] = "How to play";
    // The four player labels lose the " : " that ends the English ones, so the label itself brings
    // no separator for a number shown after it: "Player 1 Win : " in English, "Player 1 Win" here.
    f.Option[option::PLAYER_1_WINS] = "Player 1 Win";
    f.Option[option::PLAYER_2_WINS] = "Player 2 Win";
    f.Option[option::PLAYER_1_TRIES] = "Player 1 Try";
    f.Option[option::PLAYER_2_TRIES] = "Player 2 try";
    // Differs from the English sentence only in "with your hand" where that one has "with a hand";
    // the rest must be kept in step by hand.
    f.TutoSteps[tuto_steps::PRESS_LIFE_BOOSTER] =
        "Click on the indicated button with your hand. This bonus will add a try, you will have more opportunity to "
        "try to answer to win";
    // Takes off exactly one character, whatever it is: "want to do? " becomes "want to do?". If
    // the English text ever loses its closing space, this line has to go too, or it would cut off
    // the question mark.
    f.ContinueVids[continue_vids::CONTINUE_OR_ABANDON].pop_back();  // without its trailing space
    return f;
  }();
  return t;
}

// Ten groups of names, by theme: fruit, vegetables, dishes, drinks and sweet things, seasonings
// and snacks, vehicles, animals, places, everyday objects, colours. They differ in length, from 11
// colours to 30 fruits, so an index valid in one group can be past the end of another. A name does
// not identify an item, since some stand in two groups: "car" is entry 0 of group 5 and entry 4 of
// group 8, and "salad" is entry 23 of group 1 and entry 26 of group 2, all counted from zero. Only
// group and place together do.
const ItemNameTables& EnglishItemNames() {
  // The order of the groups, and of the names within each, is what gives a name its index, so
  // sorting a list or dropping an entry would give later items another's name. In the first group
  // "mango" is entry 8; with "banana" removed, entry 8 would be "watermelon". Capitals are mixed
  // and are kept as written: "Orange" the fruit and "orange" the colour differ in the first letter
  // alone.
  static const ItemNameTables t{{
      {"Apple",     "banana",     "Pear",       "peach",   "strawberry",   "raspberry", "plum",          "pineapple",
       "mango",     "watermelon", "lemon",      "Orange",  "Cherry",       "avocado",   "Dates",         "Litchi",
       "Chestnuts", "Coconut",    "blackberry", "Grenade", "Kiwi",         "figs",      "Passion fruit", "Gooseberries",
       "Grapes",    "Papaya",     "pommelo",    "khaki",   "prickly pear", "Medlar"},
      {"carrot",
       "tomato",
       "peppers",
       "potatoes",
       "pumpkin",
       "cabbage",
       "endive",
       "bean",
       "eggplant",
       "spinach",
       "Yam",
       "cassava",
       "radish",
       "corn",
       "Brussels sprouts",
       "wheat",
       "rape",
       "broccoli",
       "artichokes",
       "cucumber",
       "turnips",
       "beet",
       "fennel",
       "salad",
       "leek",
       "asparagus",
       "soy",
       "Jerusalem artichoke"},
      {"sandwich",
       "lasagna",
       "soup",
       "fruit salad",
       "curry rice",
       "couscous",
       "sausage",
       "quiche",
       "Shrimp",
       "Spaghetti",
       "pizza",
       "sushi",
       "bacon",
       "leg of lamb",
       "cheese",
       "roast chicken",
       "steak and chips",
       "Omelette",
       "ribs",
       "nuggets",
       "lobster",
       "chilli con carne",
       "samosa",
       "noodle",
       "skewer",
       "Paela",
       "salad",
       "gyoza"},
      {"coctail", "tea", "coffee", "water", "milk", "beer", "wine", "whiskey", "hot chocolate", "soda", "cappuccino",
       "milkshake", "ice cream", "olive oil", "Maple syrup", "Honey", "sorbet"},
      {"curry",          "pepper",          "salt",     "garlic",  "saffron", "licorice",
       "mustard",        "mayonaise",       "anise",    "vanilla", "sugar",   "cinnamon",
       "dark chocolate", "White chocolate", "mint",     "sesame",  "peanuts", "almond",
       "Hazelnut",       "cashew nuts",     "pop corn", "pickle",  "wasabi",  "ketchup",
       "soy sauce",      "mushroom",        "nuts",     "ginger",  "seaweed", "tofu"},
      {"car",        "bus",    "train",   "tank",    "bike",        "plane",       "submarine",  "scooter",
       "skateboard", "rocket", "airship", "caravan", "tuk tuk",     "tractor",     "excavator",  "crane",
       "motorbike",  "kart",   "jet ski", "boat",    "Formula one", "wheelbarrow", "helicopter", "sledges"},
      {"cat",    "dog",      "parrot",    "Lion",      "panther", "tiger",    "puma",  "jaguar", "cheetah", "horse",
       "Pony",   "tortoise", "Crocodile", "chameleon", "donkey",  "kangaroo", "Koala", "bee",    "mouse",   "rat",
       "rabbit", "caribou",  "pig",       "cow",       "chicken", "goat",     "sheep", "bear",   "snake",   "eagle"},
      {"sea",     "lake",   "Mountain", "desert", "volcano", "seabed",    "galaxy", "floe",
       "village", "city",   "jungle",   "fields", "forest",  "waterfall", "river",  "cave",
       "ruins",   "canyon", "cloud",    "well",   "islands", "swamp",     "geyser"},
      {"table",  "chair", "button", "computer", "car",   "strawberry", "elevator", "bag",   "sword", "pen",
       "tissue", "cat",   "egg",    "brush",    "shoes", "ball",       "doll",     "phone", "watch", "glasses"},
      {"blue", "red", "green", "orange", "Grey", "black", "White", "yellow", "brown", "purple", "pink"},
  }};
  return t;
}

}  // namespace plk
