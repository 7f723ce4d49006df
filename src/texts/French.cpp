// French texts and item names.
#include "TextTables.h"

namespace plk {

// Hands out one shared, read-only table of French interface texts. The local static is built the
// first time control reaches it, and later calls return a reference to that same object, so a
// caller may keep the reference for the rest of the run. The texts address the player as vous and
// use the typographic apostrophe ’, so a search typed with a plain ASCII one does not find them.
// In UTF-8 that mark takes three bytes and é takes two, so the byte length of a string is not its
// character count.
const TextTables& FrenchTexts() {
  // Groups are set by name, but the strings inside a group only by position, so swapping two still
  // compiles and shows the wrong text. Adjacent literals with no comma between them join into one:
  // the first Tuto entry spans two lines, and the space after "pas la" keeps the words apart. A
  // lost comma would merge two entries and move the rest up one place. Bonus order also differs by
  // group: Tuto goes extra try, slow time, pause, skip, while TutoSteps goes slow time, extra try,
  // skip, pause.
  static const TextTables t{
      .Begin = {"Normal",
                "Multijoueur",
                "Options",
                "Crédits",
                "Quitter",
                "Classique",
                "Chrono",
                "Mort subite",
                "Totale",
                "Local",
                "Monde",
                "Retour",
                "Inversé",
                "niveaux",
                "Pour gagner un trophée, réussissez %1$s niveaux dans n’importe quel mode de jeu",
                "Comment jouer",
                "Informations",
                "Mode normal",
                "Mode inversé",
                "Vous êtes niveau: %1$s",
                "Pour passer au niveau suivant, réussissez %1$s niveaux d’affilée",
                "Vos trophées",
                "Trophées",
                "Essayez le mode inversé !",
                "Plinketo"},
      .Loose = {"Bienvenue", "Perdu", "Encore une fois ?", "Vos bonus pour la prochaine partie", "Retour", "Continuer",
                "Jouer", "Réessayer ?", "Boutique", "Notez l’appli et gagnez un bonus !",
                "Votre score : ", "Nouveau record !", "Bravo !", "Comment jouer ?",
                "Vous voulez nous dire quelque chose ? Envoyez-nous un message !"},
      .Tuto = {"Dans ce jeu, trois images vous sont présentées. Deux d’entre elles ont un thème commun, mais pas la "
               "troisième. Le but est de toucher l’image dont le thème diffère de celui des deux autres.",
               "Vos essais sont limités. Le nombre d’essais autorisés est indiqué à côté de l’image représentant une "
               "main.",
               "Votre temps est limité. Attention : selon le nombre de niveaux réussis, le temps pour résoudre "
               "l’énigme suivante peut varier.",
               "Nous venons de vous offrir des bonus. Chaque bonus a une fonction différente et doit être choisi "
               "avant de commencer un niveau.",
               "Ce bonus vous donne un essai supplémentaire.", "Ce bonus ralentit le temps.",
               "Ce bonus vous permet de mettre le jeu en pause.",
               "Ce bonus vous permet de passer au niveau suivant sans résoudre le niveau en cours.", "Comment jouer"},
      .Bonus = {"Vous avez gagné un nouveau bonus !", "Merci", "Vous avez gagné un nouveau trophée :"},
      .MultiLoose = {"Rejouer", "Quitter", "Gagné", "Perdu", "Pause", "Continuer"},
      .Option = {"Musique", "Son", "Vibration",
                 "Victoires joueur 1 : ", "Victoires joueur 2 : ", "Essais joueur 1 : ", "Essais joueur 2 : "},
      .Rate = {"Si ce jeu vous plaît, prenez un instant pour le noter. Merci pour votre soutien !", "Noter",
               "Me le rappeler plus tard",
               "Touchez le nombre d’étoiles que vous souhaitez donner au jeu : 1 étoile est la moins bonne note, 5 "
               "la meilleure.",
               "Non merci", "Plus tard"},
      .RGPD = {"Cher utilisateur ! Nous utilisons Google Admob pour afficher des publicités. Les publicités "
               "soutiennent notre travail et nous permettent de continuer à développer cette application. "
               "Conformément au nouveau règlement européen sur la protection des données (RGPD), nous avons besoin "
               "de votre consentement pour vous proposer des publicités personnalisées.",
               "Oui, continuer avec des publicités pertinentes", "Non, afficher des publicités non pertinentes",
               "Vornholt", "", "Google Admob"},
      .Shop = {"Vie supplémentaire gratuite", "Obtenir un bonus vie", "Obtenir un bonus temps",
               "Obtenir un bonus pause", "Obtenir un bonus passe-niveau", "Retour", "Boutique"},
      .Info = {"La publicité est en cours de chargement : patientez quelques instants, puis réessayez. Si la "
               "publicité ne se charge pas, vérifiez votre connexion Internet. Si votre connexion fonctionne et que "
               "cela ne marche toujours pas, il n’y a plus de publicités disponibles pour aujourd’hui : réessayez "
               "demain.",
               "Code et graphismes réalisés par Vornholt. Les images proviennent de bibliothèques d’images libres et "
               "gratuites : Noto Emoji, Twemoji, OpenMoji, Fluent Emoji (à plat et en 3D), IconPark, Emoji One, "
               "Streamline, Firefox OS Emoji, Game Icons, Health Icons, les tampons de Tux Paint et l’Open Clip Art "
               "Library, ainsi que de nos propres dessins.",
               "Retour"},
      .TutoSteps = {"Rappel : pour gagner, touchez l’image dont le sujet n’a rien à voir avec les deux autres.",
                    "Rappel : dans ce mode de jeu, pour gagner, touchez les deux images dont le sujet n’a rien à voir "
                    "avec la troisième.",
                    "Retour",
                    "Touchez le bouton indiqué par la main. Ce bonus ralentit l’écoulement du temps : vous aurez plus "
                    "de temps pour résoudre chaque énigme !",
                    "Touchez le bouton indiqué par la main. Ce bonus vous donne un essai supplémentaire : vous aurez "
                    "plus de chances de trouver la bonne réponse.",
                    "Touchez le bouton indiqué par la main. Pendant la partie, vous pourrez utiliser le bonus "
                    "passe-niveau, qui vous permet de passer à l’énigme suivante si vous la trouvez trop difficile.",
                    "Touchez le bouton indiqué par la main. Pendant la partie, vous pourrez utiliser le bonus pause, "
                    "qui vous permet d’arrêter le minuteur si vous trouvez l’énigme trop difficile."},
      .Next = "Pour lancer la partie suivante, touchez « Jouer »",
      .HowTo = {"Comment jouer", "Retour", "Règles", "Utiliser les bonus"},
      .ContinueVids = {"Vous pouvez reprendre la partie là où vous avez perdu en regardant une vidéo bonus, ou "
                       "abandonner la partie. Que voulez-vous faire ?",
                       "Continuer", "Quitter"},
      .TrophyMenu = {"Retour", "Normal", "Inversé", "Classique", "Chrono", "Mort subite", "Totale", "en mode %1$s",
                     "en partie %1$s", "gagnez %1$s niveaux"},
      .Mail = {"Message du jeu : Plinketo",
               "Dites-nous ce que vous pensez du jeu, ou signalez-nous les erreurs que vous avez remarquées : nous "
               "les corrigerons dans la prochaine mise à jour. Nous sommes une toute petite équipe et nous avons "
               "besoin d’aide et d’encouragements. Merci pour votre aide et vos encouragements !\nÉcrivez votre "
               "message ici :"},
  };
  // t has static storage, so the reference stays valid after the return; with an ordinary local it
  // would dangle. The strings still contain %1$s, which stands for the first format argument: with
  // 5, "gagnez %1$s niveaux" reads "gagnez 5 niveaux". Counting from 0, the mark occurs in Begin
  // at 14, 19 and 20 and in TrophyMenu at 7, 8 and 9. It has to survive a rewording unchanged, or
  // the number or mode name has nowhere to go.
  return t;
}

// Gives the French names as ten rows, one per theme: fruit, vegetables, dishes, drinks with ices
// and syrups, seasonings with nuts, vehicles, animals, places, objects and colours. A name is
// found by its row and its place in that row, and both match the German and Italian tables:
// counting from 0, row 6, place 18 is souris, Maus and topo. A name added, dropped or moved here
// needs the same change there, or one pair of indexes would give different items in different
// languages.
const ItemNameTables& FrenchItemNames() {
  // The rows differ in length: 30, 28, 28, 17, 30, 24, 30, 23, 20 and 11 names, 241 in all. An
  // index that fits one row may lie past the names of another: counting from 0, place 25 is papaye
  // in the fruit row, but the colour row ends at 10 with rose. Names also repeat across rows. The
  // object row has voiture, fraise and chat again, and orange is both a fruit and a colour, so the
  // text alone does not identify an item; row and place do.
  static const ItemNameTables t{{
      {"Pomme",
       "banane",
       "poire",
       "pêche",
       "fraise",
       "framboise",
       "prune",
       "ananas",
       "mangue",
       "pastèque",
       "citron",
       "orange",
       "cerise",
       "avocat",
       "dattes",
       "litchi",
       "châtaignes",
       "noix de coco",
       "mûres",
       "grenade",
       "kiwi",
       "figues",
       "fruit de la passion",
       "groseilles",
       "raisin",
       "papaye",
       "pomelo",
       "kaki",
       "figue de Barbarie",
       "nèfles"},
      {"carotte",
       "tomate",
       "poivrons",
       "pommes de terre",
       "potiron",
       "chou",
       "endive",
       "haricots",
       "aubergine",
       "épinards",
       "patate douce",
       "manioc",
       "radis",
       "maïs",
       "choux de Bruxelles",
       "blé",
       "colza",
       "brocoli",
       "artichauts",
       "concombre",
       "navets",
       "betterave",
       "fenouil",
       "salade",
       "poireau",
       "asperges",
       "soja",
       "topinambour"},
      {"sandwich",    "lasagnes",        "soupe",    "salade de fruits", "riz au curry",
       "couscous",    "saucisse",        "quiche",   "crevettes",        "spaghettis",
       "pizza",       "sushis",          "bacon",    "gigot d’agneau",   "fromage",
       "poulet rôti", "steak-frites",    "omelette", "travers de porc",  "nuggets",
       "homard",      "chili con carne", "samoussa", "nouilles",         "brochettes",
       "paella",      "salade César",    "gyozas"},
      {"cocktail", "thé", "café", "eau", "lait", "bière", "vin", "whisky", "chocolat chaud", "soda", "cappuccino",
       "milk-shake", "glace", "huile d’olive", "sirop d’érable", "miel", "sorbet"},
      {"curry",         "poivre",         "sel",      "ail",       "safran",     "réglisse",
       "moutarde",      "mayonnaise",     "anis",     "vanille",   "sucre",      "cannelle",
       "chocolat noir", "chocolat blanc", "menthe",   "sésame",    "cacahuètes", "amande",
       "noisette",      "noix de cajou",  "pop-corn", "cornichon", "wasabi",     "ketchup",
       "sauce soja",    "champignon",     "noix",     "gingembre", "algues",     "tofu"},
      {"voiture",    "bus",   "train",      "char d’assaut", "vélo",       "avion",    "sous-marin",  "trottinette",
       "skateboard", "fusée", "dirigeable", "caravane",      "tuk-tuk",    "tracteur", "pelleteuse",  "grue",
       "moto",       "kart",  "jet-ski",    "bateau",        "Formule Un", "brouette", "hélicoptère", "traîneau"},
      {"chat",  "chien",   "perroquet", "lion",     "panthère", "tigre",     "puma",   "jaguar",  "guépard", "cheval",
       "poney", "tortue",  "crocodile", "caméléon", "âne",      "kangourou", "koala",  "abeille", "souris",  "rat",
       "lapin", "caribou", "cochon",    "vache",    "poule",    "chèvre",    "mouton", "ours",    "serpent", "aigle"},
      {"mer",     "lac",    "montagne", "désert", "volcan", "fonds marins", "galaxie", "banquise",
       "village", "ville",  "jungle",   "champs", "forêt",  "cascade",      "rivière", "grotte",
       "ruines",  "canyon", "nuages",   "puits",  "îles",   "marais",       "geyser"},
      {"table",      "chaise", "bouton", "ordinateur", "voiture", "fraise",  "ascenseur",
       "sac",        "épée",   "stylo",  "mouchoir",   "chat",    "œuf",     "brosse",
       "chaussures", "balle",  "poupée", "téléphone",  "montre",  "lunettes"},
      {"bleu", "rouge", "vert", "orange", "gris", "noir", "blanc", "jaune", "marron", "violet", "rose"},
  }};
  // The caller gets the table itself, and const stops it from changing the rows through this
  // reference. Bind the result to a const reference as well, since a plain auto variable would
  // copy the whole table. After the first call the only work left is the check that t is already
  // built, so asking again is cheap. The names mix singular and plural, as in poire and dattes, so
  // a sentence with a fixed article or verb form around a name would not suit all of them.
  return t;
}

}  // namespace plk
