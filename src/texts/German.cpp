// German texts and item names.
#include "TextTables.h"

namespace plk {

// Returns the German interface texts from a single object that is built on first use and kept for
// the rest of the run. Since C++11, if several threads make the first call together, one builds
// the table and the others wait, so no set-up call is needed. The groups and the order inside them
// match the French and Italian tables, which lets one index serve all three: counting from 0,
// Loose at 6 is Jouer, Spielen and Gioca. The player is addressed as du, so new texts should keep
// that form.
const TextTables& GermanTexts() {
  // Designated initializers must follow the order in which TextTables declares its members, so a
  // group cannot be moved here alone. One left out is no error in an aggregate; it just gets its
  // default value. Some wording is tied together: Klassisch, Gegen die Uhr, Sudden Death and
  // Gesamt stand in Begin at 5 to 8 and again in TrophyMenu at 3 to 6, counting from 0, so
  // renaming a mode takes two edits. Next quotes the label Spielen from Loose and has to change
  // along with it.
  static const TextTables t{
      .Begin = {"Normal",
                "Mehrspieler",
                "Optionen",
                "Credits",
                "Beenden",
                "Klassisch",
                "Gegen die Uhr",
                "Sudden Death",
                "Gesamt",
                "Lokal",
                "Weltweit",
                "Zurück",
                "Umgekehrt",
                "Levels",
                "Gewinne %1$s Levels in einem beliebigen Spielmodus, um eine Trophäe zu bekommen",
                "Anleitung",
                "Informationen",
                "Normaler Modus",
                "Umgekehrter Modus",
                "Du bist Level: %1$s",
                "Um das nächste Level zu erreichen, musst du %1$s Levels hintereinander schaffen",
                "Deine Trophäen",
                "Trophäen",
                "Probier den umgekehrten Modus aus!",
                "Plinketo"},
      .Loose = {"Willkommen", "Verloren", "Noch mal versuchen?", "Deine Booster für das nächste Spiel", "Zurück",
                "Weiter", "Spielen", "Neuer Versuch?", "Shop", "Bewerte die App und gewinne einen Booster!",
                "Deine Punkte: ", "Neuer Rekord!", "Super !", "Wie spielt man?",
                "Du möchtest uns etwas sagen? Schick uns eine Nachricht!"},
      .Tuto = {"In diesem Spiel zeigen wir dir 3 Bilder. Zwei davon haben ein gemeinsames Thema, das dritte nicht. "
               "Ziel ist es, das Bild anzutippen, dessen Thema sich von dem der beiden anderen unterscheidet.",
               "Deine Versuche sind begrenzt. Wie viele Versuche du hast, steht neben dem Bild, das eine Hand zeigt.",
               "Deine Zeit ist begrenzt. Achtung: Je nachdem, wie viele Levels du geschafft hast, kann sich die Zeit "
               "zum Lösen des nächsten Rätsels ändern.",
               "Wir haben dir gerade Booster geschenkt. Jeder Booster hat eine andere Funktion und muss vor dem Start "
               "eines Levels ausgewählt werden.",
               "Dieser Booster gibt dir einen zusätzlichen Versuch.", "Dieser Booster lässt die Zeit langsamer laufen.",
               "Mit diesem Booster kannst du das Spiel pausieren.",
               "Mit diesem Booster kannst du ins nächste Level springen, ohne das aktuelle zu lösen.",
               "Spielanleitung"},
      .Bonus = {"Du hast einen neuen Booster gewonnen!", "Danke", "Du hast eine neue Trophäe gewonnen:"},
      .MultiLoose = {"Noch mal spielen", "Beenden", "Du gewinnst", "Du verlierst", "Pause", "Weiter"},
      .Option = {"Musik", "Sound", "Vibration",
                 "Siege Spieler 1: ", "Siege Spieler 2: ", "Versuche Spieler 1: ", "Versuche Spieler 2: "},
      .Rate = {"Wenn dir das Spiel gefällt, nimm dir bitte kurz Zeit, es zu bewerten. Danke für deine Unterstützung!",
               "Bewerten", "Später erinnern",
               "Tippe auf die Anzahl der Sterne, die du dem Spiel geben möchtest: 1 Stern ist die schlechteste "
               "Bewertung, 5 Sterne die beste.",
               "Nein, danke", "Später"},
      .RGPD = {"Liebe Nutzerin, lieber Nutzer! Wir verwenden Google Admob, um Werbung anzuzeigen. Die Werbung "
               "unterstützt unsere Arbeit und ermöglicht die Weiterentwicklung dieser App. Gemäß der neuen "
               "europäischen Datenschutz-Grundverordnung (DSGVO) brauchen wir deine Einwilligung, um dir auf dich "
               "zugeschnittene Werbung zu zeigen.",
               "Ja, weiterhin relevante Werbung anzeigen", "Nein, nicht relevante Werbung anzeigen", "Vornholt", "",
               "Google Admob"},
      .Shop = {"Kostenloses Extraleben", "Leben-Booster holen", "Zeit-Booster holen", "Pause-Booster holen",
               "Weiter-Booster holen", "Zurück", "Shop"},
      .Info = {"Die Werbung wird geladen. Warte einen Moment und versuche es dann noch einmal. Wenn die Werbung nicht "
               "lädt, überprüfe deine Internetverbindung. Wenn deine Verbindung funktioniert und es trotzdem nicht "
               "klappt, gibt es für heute keine Werbung mehr – versuche es morgen wieder.",
               "Code und Grafik von Vornholt. Die Bilder stammen aus freien, offenen Bildbibliotheken: Noto Emoji, "
               "Twemoji, OpenMoji, Fluent Emoji (flach und in 3D), IconPark, Emoji One, Streamline, Firefox OS "
               "Emoji, Game Icons, Health Icons, den Stempeln von Tux Paint und der Open Clip Art Library – und aus "
               "unseren eigenen Zeichnungen.",
               "Zurück"},
      .TutoSteps = {"Denk dran: Um zu gewinnen, musst du das Bild antippen, dessen Motiv nichts mit den beiden anderen "
                    "Bildern zu tun hat.",
                    "Denk dran: In diesem Spielmodus musst du zum Gewinnen die zwei Bilder antippen, deren Motiv "
                    "nichts mit dem dritten Bild zu tun hat.",
                    "Zurück",
                    "Tippe auf den Button, auf den die Hand zeigt. Dieser Booster lässt die Zeit langsamer laufen. So "
                    "hast du mehr Zeit, um jedes Rätsel zu lösen!",
                    "Tippe auf den Button, auf den die Hand zeigt. Dieser Booster gibt dir einen zusätzlichen "
                    "Versuch. So hast du mehr Chancen, die richtige Antwort zu finden.",
                    "Tippe auf den Button, auf den die Hand zeigt. Im Spiel kannst du dann den Weiter-Booster "
                    "einsetzen, mit dem du zum nächsten Rätsel springen kannst, wenn dir das aktuelle zu schwer ist.",
                    "Tippe auf den Button, auf den die Hand zeigt. Im Spiel kannst du dann den Pause-Booster "
                    "einsetzen, mit dem du den Timer anhalten kannst, wenn dir das Rätsel zu schwer ist."},
      .Next = "Tippe auf »Spielen«, um das nächste Spiel zu starten",
      .HowTo = {"Spielanleitung", "Zurück", "Regeln", "Booster einsetzen"},
      .ContinueVids = {"Du kannst dort weiterspielen, wo du verloren hast, indem du dir ein Bonusvideo ansiehst, oder "
                       "das Spiel aufgeben. Was möchtest du tun?",
                       "Weiter", "Aufgeben"},
      .TrophyMenu = {"Zurück", "Normal", "Umgekehrt", "Klassisch", "Gegen die Uhr", "Sudden Death", "Gesamt",
                     "im Modus %1$s", "wenn du %1$s spielst", "Gewinne %1$s Levels"},
      .Mail = {"Nachricht zum Spiel: Plinketo",
               "Sag uns, was du vom Spiel hältst, oder melde uns Fehler, die dir aufgefallen sind – wir beheben sie "
               "im nächsten Update. Wir sind ein wirklich kleines Team und brauchen Hilfe und Ermutigung. "
               "Vielen Dank für deine Hilfe und deinen Zuspruch!\nSchreib deine Nachricht hier:"},
  };
  // The strings come back exactly as written, so spaces at their ends count. The score label in
  // Loose and the four player labels in Option end in a colon and a space, which lets a number
  // follow directly: "Siege Spieler 1: " and 3 give "Siege Spieler 1: 3". Trimmed, the result
  // would be "Siege Spieler 1:3". The trophy line in Bonus stops at its colon, so text joined to
  // it needs its own space or line break. The long Mail text contains a newline that puts the
  // writing prompt on its own line.
  return t;
}

// Shares one table of German item names, filled on the first call. Upper and lower case belong to
// the data: nouns such as Apfel and Katze take a capital, while the colour row and adjectives like
// the one in "weiße Schokolade" do not. Forcing one case on the result would misspell some names.
// Case is also all that separates the fruit Orange in the first row from the colour orange in the
// last, so a comparison that ignores case takes the two for the same name.
const ItemNameTables& GermanItemNames() {
  // Line breaks are layout only; a place counts along the whole row. The vegetables stand seven to
  // a line, so Gurke, sixth on the third line, is at 2 * 7 + 5 = 19 counting from 0, the place of
  // concombre and cetriolo in the other languages. Those tables break their lines elsewhere, so
  // compare by place and not by line. A comma lost between two names joins them into one, as
  // "Gurke" and "Kohl" would become "GurkeKohl", and each later name in the row then sits one
  // place too early.
  static const ItemNameTables t{{
      {"Apfel",       "Banane",      "Birne",   "Pfirsich",     "Erdbeere",    "Himbeere",
       "Pflaume",     "Ananas",      "Mango",   "Wassermelone", "Zitrone",     "Orange",
       "Kirsche",     "Avocado",     "Datteln", "Litschi",      "Maronen",     "Kokosnuss",
       "Brombeeren",  "Granatapfel", "Kiwi",    "Feigen",       "Maracuja",    "Johannisbeeren",
       "Weintrauben", "Papaya",      "Pomelo",  "Kaki",         "Kaktusfeige", "Mispeln"},
      {"Karotte",   "Tomate",    "Paprika", "Kartoffeln",   "Kürbis",       "Kohl",       "Chicorée",
       "Bohnen",    "Aubergine", "Spinat",  "Süßkartoffel", "Maniok",       "Radieschen", "Mais",
       "Rosenkohl", "Weizen",    "Raps",    "Brokkoli",     "Artischocken", "Gurke",      "weiße Rüben",
       "Rote Bete", "Fenchel",   "Salat",   "Lauch",        "Spargel",      "Sojabohnen", "Topinambur"},
      {"Sandwich",
       "Lasagne",
       "Suppe",
       "Obstsalat",
       "Curryreis",
       "Couscous",
       "Wurst",
       "Quiche",
       "Garnelen",
       "Spaghetti",
       "Pizza",
       "Sushi",
       "Speck",
       "Lammkeule",
       "Käse",
       "Brathähnchen",
       "Steak mit Pommes",
       "Omelett",
       "Spareribs",
       "Nuggets",
       "Hummer",
       "Chili con Carne",
       "Samosa",
       "Nudeln",
       "Spieße",
       "Paella",
       "Caesar-Salat",
       "Gyoza"},
      {"Cocktail", "Tee", "Kaffee", "Wasser", "Milch", "Bier", "Wein", "Whisky", "heiße Schokolade", "Limonade",
       "Cappuccino", "Milchshake", "Eiscreme", "Olivenöl", "Ahornsirup", "Honig", "Sorbet"},
      {"Curry",
       "Pfeffer",
       "Salz",
       "Knoblauch",
       "Safran",
       "Lakritz",
       "Senf",
       "Mayonnaise",
       "Anis",
       "Vanille",
       "Zucker",
       "Zimt",
       "Zartbitterschokolade",
       "weiße Schokolade",
       "Minze",
       "Sesam",
       "Erdnüsse",
       "Mandel",
       "Haselnuss",
       "Cashewnüsse",
       "Popcorn",
       "Gewürzgurke",
       "Wasabi",
       "Ketchup",
       "Sojasoße",
       "Pilz",
       "Walnüsse",
       "Ingwer",
       "Algen",
       "Tofu"},
      {"Auto",       "Bus",    "Zug",        "Panzer",    "Fahrrad",     "Flugzeug",   "U-Boot",       "Roller",
       "Skateboard", "Rakete", "Luftschiff", "Wohnwagen", "Tuk-Tuk",     "Traktor",    "Bagger",       "Kran",
       "Motorrad",   "Gokart", "Jetski",     "Boot",      "Formel Eins", "Schubkarre", "Hubschrauber", "Schlitten"},
      {"Katze",  "Hund",  "Papagei", "Löwe",        "Panther",   "Tiger",     "Puma",    "Jaguar",
       "Gepard", "Pferd", "Pony",    "Schildkröte", "Krokodil",  "Chamäleon", "Esel",    "Känguru",
       "Koala",  "Biene", "Maus",    "Ratte",       "Kaninchen", "Karibu",    "Schwein", "Kuh",
       "Huhn",   "Ziege", "Schaf",   "Bär",         "Schlange",  "Adler"},
      {"Meer",   "See",    "Berg",      "Wüste",   "Vulkan", "Meeresgrund", "Galaxie", "Eisscholle",
       "Dorf",   "Stadt",  "Dschungel", "Felder",  "Wald",   "Wasserfall",  "Fluss",   "Höhle",
       "Ruinen", "Canyon", "Wolken",    "Brunnen", "Inseln", "Sumpf",       "Geysir"},
      {"Tisch",       "Stuhl", "Knopf", "Computer", "Auto",   "Erdbeere", "Aufzug", "Tasche",  "Schwert",    "Stift",
       "Taschentuch", "Katze", "Ei",    "Bürste",   "Schuhe", "Ball",     "Puppe",  "Telefon", "Armbanduhr", "Brille"},
      {"blau", "rot", "grün", "orange", "grau", "schwarz", "weiß", "gelb", "braun", "lila", "rosa"},
  }};
  // References into this table hold across calls, because t is const and is not rebuilt. They also
  // stay German: after a change of language, a kept reference does not follow, and the name has to
  // be fetched again from the function for the new language. Row and place carry over, so those
  // are what to keep. Counting from 0, row 9, place 0 is blau here, bleu in French and blu in
  // Italian.
  return t;
}

}  // namespace plk
