// Italian texts and item names.
#include "TextTables.h"

namespace plk {

// Serves the Italian interface texts through a reference to one function-local static, filled on
// the first call. The apostrophes are plain ASCII, as in l'immagine, and need no escape inside
// double quotes, but letters such as à and ù are not ASCII. The compiler therefore has to read the
// file in the encoding it was saved in, or those letters come out garbled. The texts speak to the
// player as tu.
const TextTables& ItalianTexts() {
  // The power-ups go by two words: booster in Loose, Tuto and Shop, bonus in Bonus, TutoSteps and
  // HowTo. A search for one word therefore finds only some of the texts about them. Equal strings
  // in different groups are still separate entries, because another language may need different
  // words there. Esci stands in Begin, MultiLoose and ContinueVids, where German has Beenden,
  // Beenden and Aufgeben, so folding the three into one would not work for all languages.
  static const TextTables t{
      .Begin = {"Normale", "Multigiocatore", "Opzioni", "Crediti", "Esci", "Classica", "A tempo", "Morte improvvisa",
                "Suprem", "Locale", "Online", "Indietro", "Inversa", "livelli",
                "Per ottenere un trofeo, vinci %1$s livelli in una qualsiasi modalità di gioco", "Come si gioca",
                "Informazioni", "Modalità normale", "Modalità inversa", "Sei al livello: %1$s",
                "Per passare al livello successivo devi superare %1$s livelli di fila", "I tuoi trofei", "Trofeo",
                "Prova la modalità inversa!", "Plinketo"},
      .Loose = {"Benvenuto", "Hai perso", "Vuoi riprovare?", "I tuoi booster per la prossima partita", "Indietro",
                "Continua", "Gioca", "Riprova", "Negozio", "Vinci un booster: valuta l'app!", "Il tuo punteggio: ",
                "Nuovo record!", " Congratulazioni ", "Come si gioca?", "Vuoi dirci qualcosa? Mandaci un messaggio!"},
      .Tuto = {"In questo gioco ti mostriamo 3 immagini: due hanno un tema in comune, la terza no. Lo scopo è toccare "
               "l'immagine il cui tema è diverso da quello delle altre due.",
               "Il numero di tocchi è limitato. I tocchi a tua disposizione sono indicati accanto a questa immagine, "
               "che rappresenta una mano.",
               "Il tempo è limitato. Attenzione: a seconda del numero di livelli superati, il tempo per risolvere il "
               "prossimo enigma può variare.",
               "Ti abbiamo appena regalato dei booster! Ogni booster ha una funzione diversa e va scelto prima di "
               "iniziare un livello.",
               "Questo booster ti dà un tentativo in più.", "Questo booster rallenta il tempo.",
               "Questo booster ti permette di mettere in pausa la partita.",
               "Questo booster ti permette di passare al livello successivo senza risolvere quello attuale.",
               "Come si gioca"},
      .Bonus = {"Hai vinto un nuovo bonus!", "Grazie", "Hai vinto un nuovo trofeo:"},
      .MultiLoose = {"Gioca ancora", "Esci", "Hai vinto", "Hai perso", "Pausa", "Continua"},
      .Option = {"Musica", "Suoni", "Vibrazione", "Vittorie giocatore 1: ", "Vittorie giocatore 2: ",
                 "Tentativi giocatore 1: ", "Tentativi giocatore 2: "},
      .Rate = {"Se ti piace questo gioco, dedica un momento a valutarlo. Grazie per il tuo supporto!", "Valuta",
               "Ricordamelo più tardi",
               "Tocca il numero di stelle che vuoi dare al gioco: 1 stella è il voto più basso, 5 il più alto.",
               "No, grazie", "Più tardi"},
      .RGPD = {"Gentile utente, usiamo Google Admob per mostrare la pubblicità. Gli annunci sostengono il nostro "
               "lavoro e ci permettono di continuare a sviluppare questa app. In conformità con il nuovo Regolamento "
               "europeo sulla protezione dei dati (GDPR), abbiamo bisogno del tuo consenso per mostrarti annunci "
               "personalizzati.",
               "Sì, continua a mostrare annunci pertinenti", "No, mostra annunci non pertinenti", "Vornholt", "",
               "Google Admob"},
      .Shop = {"Vita extra gratis", "Ottieni un booster Vita", "Ottieni un booster Tempo", "Ottieni un booster Pausa",
               "Ottieni un booster Salta", "Indietro", "Negozio"},
      .Info = {"L'annuncio si sta caricando: attendi qualche istante e riprova. Se la pubblicità non si carica, "
               "controlla la connessione a Internet. Se la connessione funziona ma il problema persiste, per oggi non "
               "ci sono altri annunci: riprova domani.",
               "Codice e grafica di Vornholt. Le immagini provengono da librerie di immagini libere e aperte: Noto "
               "Emoji, Twemoji, OpenMoji, Fluent Emoji (piatte e in 3D), IconPark, Emoji One, Streamline, Firefox OS "
               "Emoji, Game Icons, Health Icons, i timbri di Tux Paint e la Open Clip Art Library, oltre che da "
               "disegni nostri.",
               "Indietro"},
      .TutoSteps = {"Ricorda: per vincere devi toccare l'immagine il cui soggetto non ha niente a che fare con le "
                    "altre due",
                    "Ricorda: in questa modalità, per vincere devi toccare le due immagini il cui soggetto non ha "
                    "niente a che fare con la terza",
                    "Indietro",
                    "Tocca il pulsante indicato dalla mano. Questo bonus rallenta lo scorrere del tempo: avrai più "
                    "tempo per risolvere ogni enigma!",
                    "Tocca il pulsante indicato dalla mano. Questo bonus ti dà un tentativo in più: avrai più "
                    "occasioni per trovare la risposta e vincere.",
                    "Tocca il pulsante indicato dalla mano: durante la partita potrai usare il bonus Salta, che ti "
                    "permette di passare all'enigma successivo se quello proposto ti sembra troppo difficile.",
                    "Tocca il pulsante indicato dalla mano: durante la partita potrai usare il bonus Pausa, che ti "
                    "permette di fermare il timer se l'enigma ti sembra troppo difficile."},
      .Next = "Per iniziare la prossima partita, tocca Gioca",
      .HowTo = {"Come si gioca", "Indietro", "Regole", "Usa i bonus"},
      .ContinueVids = {"Puoi continuare da dove hai perso guardando un video bonus, oppure abbandonare la partita. "
                       "Cosa vuoi fare?",
                       "Continua", "Esci"},
      .TrophyMenu = {"Indietro", "Normale", "Inversa", "Classica", "A tempo", "Morte improvvisa", "Suprem",
                     "in modalità %1$s", "nella variante %1$s", "vinci %1$s livelli"},
      .Mail = {"Messaggio dal gioco: Plinketo",
               "Dicci cosa pensi del gioco o segnalaci gli errori che hai notato: li correggeremo nel prossimo "
               "aggiornamento. Siamo un team davvero piccolo e abbiamo bisogno di aiuto e incoraggiamento. Grazie per "
               "il tuo aiuto e il tuo sostegno!\nScrivi qui il tuo messaggio: "},
  };
  // The value marks are numbered and sit inside the sentence, so each language can place the value
  // where its grammar wants it. Counting from 0, TrophyMenu at 8 is "nella variante %1$s" here and
  // "wenn du %1$s spielst" in German. Filled with the label "A tempo", the Italian reads "nella
  // variante A tempo". Code that simply appended the mode name would break the German word order.
  // A mark dropped in translation still compiles, so compare the marks between languages after an
  // edit.
  return t;
}

// Supplies the Italian names, reached by theme row and place like the French and German ones. Only
// the item meant has to agree, not the form of the word: ciliegie is plural where French has
// cerise and German has Kirsche. To check the tables against each other, compare the row lengths
// first and then the names place by place. The row of drinks and ices, for example, has 17 names
// in each language and ends in sorbetto, sorbet and Sorbet.
const ItemNameTables& ItalianItemNames() {
  // Nothing in the data names a theme, so the order of the rows is all that tells them apart. A
  // row inserted before the vehicles would push them from 5 to 6, counting from 0, and shift those
  // after them too. The same holds inside a row: cuscus is at place 5 of the dishes, and a name
  // inserted ahead of it would make 5 give "riso al curry". Adding at the end of a row leaves
  // existing places alone.
  static const ItemNameTables t{{
      {"Mela", "banana", "pera", "pesca", "fragola", "lampone", "prugna", "ananas", "mango", "anguria", "limone",
       "arancia", "ciliegie", "avocado", "datteri", "litchi", "castagne", "noce di cocco", "more", "melagrana", "kiwi",
       "fichi", "frutto della passione", "ribes", "uva", "papaia", "pomelo", "cachi", "fico d'India", "nespole"},
      {"carota", "pomodoro", "peperoni", "patate", "zucca", "cavolo", "indivia", "fagioli", "melanzana", "spinaci",
       "patata dolce", "manioca", "ravanello", "mais", "cavolini di Bruxelles", "grano", "colza", "broccoli",
       "carciofi", "cetriolo", "rape", "barbabietola", "finocchio", "insalata", "porro", "asparagi", "soia",
       "topinambur"},
      {"panino", "lasagne", "zuppa", "macedonia", "riso al curry", "cuscus", "salsiccia", "quiche", "gamberetti",
       "spaghetti", "pizza", "sushi", "pancetta", "cosciotto d'agnello", "formaggio", "pollo arrosto",
       "bistecca e patatine", "omelette", "costine", "nuggets di pollo", "aragosta", "chili con carne", "samosa",
       "noodles", "spiedini", "paella", "insalata Caesar", "gyoza"},
      {"cocktail", "tè", "caffè", "acqua", "latte", "birra", "vino", "whisky", "cioccolata calda", "bibita gassata",
       "cappuccino", "frappè", "gelato", "olio d'oliva", "sciroppo d'acero", "miele", "sorbetto"},
      {"curry", "pepe", "sale", "aglio", "zafferano", "liquirizia", "senape", "maionese", "anice", "vaniglia",
       "zucchero", "cannella", "cioccolato fondente", "cioccolato bianco", "menta", "sesamo", "arachidi", "mandorla",
       "nocciola", "anacardi", "popcorn", "cetriolini sottaceto", "wasabi", "ketchup", "salsa di soia", "funghi",
       "noci", "zenzero", "alghe", "tofu"},
      {"auto", "autobus", "treno", "carro armato", "bicicletta", "aereo", "sottomarino", "monopattino", "skateboard",
       "razzo", "dirigibile", "roulotte", "tuk tuk", "trattore", "escavatore", "gru", "moto", "kart", "moto d'acqua",
       "barca", "Formula Uno", "carriola", "elicottero", "slitta"},
      {"gatto", "cane", "pappagallo", "leone", "pantera", "tigre", "puma", "giaguaro", "ghepardo", "cavallo", "pony",
       "tartaruga", "coccodrillo", "camaleonte", "asino", "canguro", "koala", "ape", "topo", "ratto", "coniglio",
       "caribù", "maiale", "mucca", "gallina", "capra", "pecora", "orso", "serpente", "aquila"},
      {"mare", "lago", "montagna", "deserto", "vulcano", "fondale marino", "galassia", "banchisa", "villaggio",
       "città", "giungla", "campi", "foresta", "cascata", "fiume", "grotta", "rovine", "canyon", "nuvole", "pozzo",
       "isole", "palude", "geyser"},
      {"tavolo", "sedia", "bottone", "computer", "auto", "fragola", "ascensore", "borsa", "spada", "penna",
       "fazzoletto", "gatto", "uovo", "spazzola", "scarpe", "palla", "bambola", "telefono", "orologio", "occhiali"},
      {"blu", "rosso", "verde", "arancione", "grigio", "nero", "bianco", "giallo", "Marrone", "viola", "rosa"},
  }};
  // Nothing changes t once it is built, so several threads may read it at the same time without a
  // lock. Keep the row and place next to a name taken from here if its theme matters later,
  // because the text cannot lead back to it: gatto is at place 0 of the animals and at place 11 of
  // the objects, counting from 0, and auto and fragola also occur in two rows. A search by text
  // would stop at the first match.
  return t;
}

}  // namespace plk
