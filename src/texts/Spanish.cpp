// Spanish texts and item names.
#include "TextTables.h"

namespace plk {

// Supplies the Spanish wording of the interface and the Spanish item names as two constant
// objects, each built when first asked for. Device codes such as es, es-MX or ES_ar are reduced to
// es by Trad, which then calls into here, so one wording serves each Spanish region. The interface
// texts go out table by table as copies through Trad's getters, while item names go out one list
// at a time through TradCat. Both sets are addressed by index, so the order of the strings is a
// contract with TextTables.h and with the other languages.
const TextTables& SpanishTexts() {
  // %1$s marks where Substitute puts a value: "Eres nivel: %1$s" with 3 becomes "Eres nivel: 3".
  // Keep the marker character for character, as Substitute looks for that exact text and leaves
  // another spelling in place. Some words recur and have to be changed together: Atrás stands in
  // seven tables (Begin, Loose, Shop, Info, TutoSteps, HowTo, TrophyMenu). So do the sub-mode
  // names, at 5 to 8 in Begin and 3 to 6 in TrophyMenu, which puts Contrarreloj at 6 and at 4. The
  // space that ends a label such as "Tu puntuación: " is part of the entry.
  static const TextTables t{
      .Begin = {"Normal",
                "Multijugador",
                "Opciones",
                "Créditos",
                "Salir",
                "Clásico",
                "Contrarreloj",
                "Muerte súbita",
                "Suprem",
                "Local",
                "Mundial",
                "Atrás",
                "Inverso",
                "niveles",
                "Para conseguir un trofeo, gana %1$s niveles en cualquier modo de juego",
                "Cómo jugar",
                "Información",
                "Modo normal",
                "Modo inverso",
                "Eres nivel: %1$s",
                "Para pasar al siguiente nivel, tienes que superar %1$s niveles seguidos",
                "Tus trofeos",
                "Trofeo",
                "¡Prueba el modo inverso!",
                "Plinketo"},
      .Loose = {"Bienvenido", "Has perdido", "¿Lo intentas de nuevo?", "Tus potenciadores para la próxima partida",
                "Atrás", "Continuar", "Jugar", "Reintentar", "Tienda", "Gana un potenciador: ¡valora la app!",
                "Tu puntuación: ", "¡Nuevo récord!", " Felicitaciones ", "¿Cómo se juega?",
                "¿Quieres decirnos algo? ¡Envíanos un mensaje!"},
      .Tuto = {"En este juego te mostramos 3 imágenes: dos tienen un tema en común y la tercera no. El objetivo es "
               "tocar la imagen cuyo tema es distinto del de las otras dos.",
               "El número de toques es limitado. Los toques permitidos aparecen junto a esta imagen, que representa "
               "una mano.",
               "El tiempo es limitado. Atención: según el número de niveles superados, el tiempo para resolver el "
               "siguiente enigma puede variar.",
               "¡Te acabamos de regalar potenciadores! Cada potenciador tiene una función distinta y hay que elegirlo "
               "antes de empezar un nivel.",
               "Este potenciador te da un intento más.", "Este potenciador hace que el tiempo pase más despacio.",
               "Este potenciador te permite pausar la partida.",
               "Este potenciador te permite pasar al siguiente nivel sin resolver el nivel actual.", "Cómo jugar"},
      .Bonus = {"¡Has ganado un nuevo potenciador!", "Gracias", "Has ganado un nuevo trofeo:"},
      .MultiLoose = {"Jugar otra vez", "Salir", "Ganas", "Pierdes", "Pausa", "Continuar"},
      .Option = {"Música", "Sonido", "Vibración", "Victorias del jugador 1: ", "Victorias del jugador 2: ",
                 "Intentos del jugador 1: ", "Intentos del jugador 2: "},
      .Rate = {"Si te gusta este juego, tómate un momento para valorarlo. ¡Gracias por tu apoyo!", "Valorar",
               "Recuérdamelo más tarde",
               "Toca el número de estrellas que quieras darle al juego: 1 estrella es la peor valoración y 5, la "
               "mejor.",
               "No, gracias", "Más tarde"},
      .RGPD = {"¡Hola! Usamos Google Admob para mostrar anuncios. Los anuncios apoyan nuestro trabajo y nos permiten "
               "seguir desarrollando esta app. De acuerdo con el nuevo Reglamento General de Protección de Datos "
               "europeo (RGPD), necesitamos tu consentimiento para mostrarte anuncios personalizados.",
               "Sí, seguir mostrando anuncios relevantes", "No, mostrar anuncios menos relevantes", "Vornholt", "",
               "Google Admob"},
      .Shop = {"Vida extra gratis", "Consigue un potenciador de vida", "Consigue un potenciador de tiempo",
               "Consigue un potenciador de pausa", "Consigue un potenciador de salto", "Atrás", "Tienda"},
      .Info = {"El anuncio se está cargando: espera unos instantes y vuelve a intentarlo. Si el anuncio no se carga, "
               "comprueba tu conexión a internet. Si tu conexión funciona y aun así no se carga, es que no quedan más "
               "anuncios por hoy: vuelve a intentarlo mañana.",
               "Código y gráficos de Vornholt. Las imágenes proceden de bibliotecas de imágenes gratuitas y "
               "abiertas: Noto Emoji, Twemoji, OpenMoji, Fluent Emoji (planos y en 3D), IconPark, Emoji One, "
               "Streamline, Firefox OS Emoji, Game Icons, Health Icons, los sellos de Tux Paint y la Open Clip Art "
               "Library, además de dibujos propios.",
               "Atrás"},
      .TutoSteps = {"Recuerda: para ganar, tienes que tocar la imagen cuyo tema no tiene nada que ver con las otras "
                    "dos.",
                    "Recuerda: en este modo de juego, para ganar tienes que tocar las dos imágenes cuyo tema no tiene "
                    "nada que ver con la tercera.",
                    "Atrás",
                    "Toca el botón que señala la mano. Este potenciador hace que el tiempo pase más despacio. ¡Tendrás "
                    "más tiempo para resolver cada enigma!",
                    "Toca el botón que señala la mano. Este potenciador te da un intento más: tendrás más "
                    "oportunidades de acertar y ganar.",
                    "Toca el botón que señala la mano: durante la partida podrás usar el potenciador de salto, que te "
                    "permite pasar al siguiente enigma si el actual te parece demasiado difícil.",
                    "Toca el botón que señala la mano: durante la partida podrás usar el potenciador de pausa, que te "
                    "permite detener el cronómetro si el enigma te parece demasiado difícil."},
      .Next = "Para empezar la siguiente partida, toca Jugar",
      .HowTo = {"Cómo jugar", "Atrás", "Reglas", "Usar potenciadores"},
      .ContinueVids = {"Puedes continuar desde donde perdiste viendo un video con recompensa, o abandonar la partida. "
                       "¿Qué quieres hacer?",
                       "Continuar", "Salir"},
      .TrophyMenu = {"Atrás", "Normal", "Inverso", "Clásico", "Contrarreloj", "Muerte súbita", "Suprem", "en modo %1$s",
                     "jugando en %1$s", "gana %1$s niveles"},
      .Mail = {"Mensaje del juego: Plinketo",
               "Cuéntanos qué te parece el juego o qué errores has encontrado, y los corregiremos en la próxima "
               "actualización. Somos un equipo muy pequeño y necesitamos ayuda y ánimo. ¡Gracias por tu ayuda y tu "
               "apoyo!\nEscribe aquí tu mensaje: "},
  };
  // Handing out a reference to a static lets Trad::Tables be called anew for each table without
  // rebuilding the strings. A plain local t would leave the caller with a dangling reference. The
  // object is const and complete before the first return, so later calls can read it from several
  // threads without a lock.
  return t;
}

// A table number from 0 to 9 selects the list and a row selects the name: table 6, row 9 is
// caballo, the row where Portuguese has cavalo. Rows have to line up like that across languages
// because a caller of TradCat passes a table number and no language. The same word may stand in
// several lists, as fresa does in table 0, row 4 and in table 8, row 5, so a name alone does not
// identify an item.
const ItemNameTables& SpanishItemNames() {
  // Line breaks inside the lists follow the width of the words and carry no meaning; rows are
  // counted straight through. Table 1 has seven names to a line, so pepino, sixth on the third
  // line, is row 2 x 7 + 5 = 19. The list sizes have to agree with ITEM_TABLE_ROWS: 11 colours in
  // table 9 make rosa the last, at row 10. A vector's operator[] does not check its index, so with
  // a list that is too short, reading the last row that way would be undefined behaviour.
  static const ItemNameTables t{{
      {"manzana", "plátano", "pera",     "durazno",   "fresa",   "frambuesa", "ciruela",  "piña",  "mango", "sandía",
       "limón",   "naranja", "cerezas",  "aguacate",  "dátiles", "lichi",     "castañas", "coco",  "moras", "granada",
       "kiwi",    "higos",   "maracuyá", "grosellas", "uvas",    "papaya",    "pomelo",   "caqui", "tuna",  "nísperos"},
      {"zanahoria",         "tomate",    "pimientos", "papas",   "calabaza",   "repollo", "endivia",
       "frijoles",          "berenjena", "espinacas", "batata",  "yuca",       "rábano",  "maíz",
       "coles de Bruselas", "trigo",     "colza",     "brócoli", "alcachofas", "pepino",  "nabos",
       "remolacha",         "hinojo",    "lechuga",   "puerro",  "espárragos", "soya",    "topinambur"},
      {"sándwich",
       "lasaña",
       "sopa",
       "ensalada de frutas",
       "arroz al curry",
       "cuscús",
       "salchicha",
       "quiche",
       "camarones",
       "espaguetis",
       "pizza",
       "sushi",
       "tocino",
       "pierna de cordero",
       "queso",
       "pollo asado",
       "bistec con papas fritas",
       "omelette",
       "costillas",
       "nuggets de pollo",
       "langosta",
       "chili con carne",
       "samosa",
       "fideos",
       "brochetas",
       "paella",
       "ensalada César",
       "gyozas"},
      {"cóctel", "té", "café", "agua", "leche", "cerveza", "vino", "whisky", "chocolate caliente", "refresco",
       "capuchino", "batido", "helado", "aceite de oliva", "jarabe de arce", "miel", "sorbete"},
      {"curry",      "pimienta", "sal",      "ajo",           "azafrán",     "regaliz",          "mostaza",
       "mayonesa",   "anís",     "vainilla", "azúcar",        "canela",      "chocolate amargo", "chocolate blanco",
       "menta",      "sésamo",   "maní",     "almendra",      "avellana",    "anacardos",        "palomitas de maíz",
       "pepinillos", "wasabi",   "kétchup",  "salsa de soya", "champiñones", "nueces",           "jengibre",
       "algas",      "tofu"},
      {"auto",     "autobús", "tren",          "tanque",   "bicicleta",   "avión",      "submarino",   "patinete",
       "patineta", "cohete",  "dirigible",     "caravana", "tuk tuk",     "tractor",    "excavadora",  "grúa",
       "moto",     "kart",    "moto acuática", "barco",    "Formula Uno", "carretilla", "helicóptero", "trineo"},
      {"gato",   "perro",   "loro",      "león",     "pantera", "tigre",   "puma",  "jaguar", "guepardo",  "caballo",
       "poni",   "tortuga", "cocodrilo", "camaleón", "burro",   "canguro", "koala", "abeja",  "ratón",     "rata",
       "conejo", "caribú",  "cerdo",     "vaca",     "gallina", "cabra",   "oveja", "oso",    "serpiente", "águila"},
      {"mar",    "lago",   "montaña", "desierto", "volcán", "fondo marino", "galaxia", "témpano de hielo",
       "pueblo", "ciudad", "selva",   "campos",   "bosque", "cascada",      "río",     "cueva",
       "ruinas", "cañón",  "nubes",   "pozo",     "islas",  "pantano",      "géiser"},
      {"mesa",    "silla", "botón", "computadora", "auto",    "fresa",  "ascensor", "bolsa",    "espada", "bolígrafo",
       "pañuelo", "gato",  "huevo", "cepillo",     "zapatos", "pelota", "muñeca",   "teléfono", "reloj",  "lentes"},
      {"azul", "rojo", "verde", "naranja", "gris", "negro", "blanco", "amarillo", "marrón", "morado", "rosa"},
  }};
  // The ten vectors stay allocated until the program ends, so references into them remain good
  // between calls. TradCat relies on that: it holds the whole set as a const reference and copies
  // out a single list.
  return t;
}

}  // namespace plk
