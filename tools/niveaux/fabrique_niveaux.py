#!/usr/bin/env python3
"""Writes the level files of the game library (data/bin/<catégorie>/<nom>.qdr).

The layouts are drawn here in surface pixels (the 1244 x 700 table) and converted to the level
design space, which the game scales back by x * 1.465 and y * 323/300 when a game starts. The
committed .qdr files are the source of truth; this script only saves typing them by hand.
Run: python3 tools/niveaux/fabrique_niveaux.py [dossier data/bin]
"""
import os
import sys

LARGEUR_CARTE = 71
HAUTEUR_CARTE = 101
INFINI = 9999
DATE = "01/06/2026"

# Rows of the table: the toolbar ends at y 53; the messages and the status line lie below y 640.
HAUT = 72           # top row (heaps grow up to 6 px above it)
RANGEE2 = 198       # first row below the top row

CARREAU, COEUR, PIQUE, TREFLE, INTERCALE, INDIFFERENT, MEMECOUL = 1, 2, 3, 4, 5, 6, 7
MEME_TEINTE, AUTRE_COULEUR = 8, 9     # red on red and black on black; any suit but the card's own
BASE_DEPART, BASE_AU_DESSOUS = 1, 2
MONTANT, DESCENDANT, SANS_ORDRE, VOISIN = 1, 2, 3, 4
SAISIE_MEME_COULEUR, SAISIE_LIBRE, SAISIE_UNE_CARTE, SAISIE_DESSUS_OU_TOUT = 1, 2, 3, 4
DONNE_TOUJOURS, DONNE_SANS_VIDE, DONNE_RESSERRE = 1, 2, 3
TABLE_VIDE, AS_SEULS = 1, 2
TAS, HAUT_, DROITE, BAS, GAUCHE = 0, 1, 2, 3, 4
REDONNE_MELANGE, REDONNE_DANS_L_ORDRE = 1, 2
SANS_LIMITE = 52     # a place the game sets no limit to holds the deck; its spread tightens as it grows
SENS_PILE = TAS      # the pile a stock turns onto: only its top card matters

JOURNEES = ["Le grand tour", "Vers le nord", "Route du sud", "Escapade", "Tour des capitales",
            "Traversée", "Retour au pays", "Route de l'est", "Odyssée", "Le long périple"]


def arrondi_pair(num, den):
    """num / den to the nearest integer, halves to the even one (the game's own rounding)."""
    q, r = divmod(num, den)
    if 2 * r > den or (2 * r == den and q % 2 == 1):
        q += 1
    return q


def echelle_x(d):
    return arrondi_pair(d * 293, 200)


def echelle_y(d):
    return arrondi_pair(d * 323, 300)


def conception(s, echelle, facteur):
    """Design coordinate whose scaled value is closest to the surface coordinate s."""
    base = int(round(s / facteur))
    return min(range(base - 2, base + 3), key=lambda d: (abs(echelle(d) - s), abs(d - base)))


def cx(s):
    return conception(s, echelle_x, 1.465)


def cy(s):
    return conception(s, echelle_y, 323 / 300)


class Niveau:
    def __init__(self, categorie, nom, famille, memoiretype=0, sommevalue=26, alterne=0, cartestypes=1, **regles):
        """regles: the optional keys of LEVEL DATA (PairesDeTreize, Victoire, AsAuxFondations,
        RoisDessous, MelangeCommun, TalonUnique, DepartsAuxFondations, Horloge, PairesVoisines, Bec), written only
        when given so that older levels keep
        their exact text."""
        assert len(nom) <= 26, nom
        self.categorie, self.nom = categorie, nom
        self.entete = dict(Famille=famille, Memoiretype=memoiretype, SommeValue=sommevalue,
                           Alterne=alterne, CartesTypes=cartestypes, **regles)
        self.sabots = []
        self.places = []

    def sabot(self, x, y, tourne=1, tours=INFINI, forme=0, **regles):
        """regles: DonneRangee, RetourneSur, Redonne, JoueChaqueCarte, DonneDepuis."""
        assert len(self.sabots) < 5
        self.sabots.append(dict(Existe=1, Carteretoune=tourne, PositionX=cx(x), PositionY=cy(y),
                                Largeur=LARGEUR_CARTE, Hauteur=HAUTEUR_CARTE, NombredeTour=tours, Forme=forme,
                                **regles))

    def place(self, x, y, nb=0, cachees=0, maxi=13, sens=BAS, preums=0, recois=INDIFFERENT, mode=SANS_ORDRE,
              clic=1, visible=1, **regles):
        """regles: Saisie, Boucle, SuiteComplete, Base, NbCachees, DefausseBasse, RempliePar, Pas, DuTalon."""
        assert len(self.places) < 36, self.nom
        self.places.append(dict(Existe=1, Clickable=clic, PositionX=cx(x), PositionY=cy(y),
                                Largeur=LARGEUR_CARTE, Hauteur=HAUTEUR_CARTE, CartesCachees=cachees,
                                Visible=visible, CartesMax=maxi, NbCartes=nb, Sens=sens, Preums=preums,
                                Recois=recois, Mode=mode, PeuSaisirPaquet=1 if mode in (MONTANT, DESCENDANT) else 0,
                                Ecart=13, LastCartePX=0, LastCartePY=0, **regles))

    def jusqu_a(self, k):
        """Leaves the places up to k - 1 unused: the next place is place k."""
        while len(self.places) < k - 1:
            self.places.append(None)

    # Building blocks.
    def fondation(self, x, y, recois=MEMECOUL, clic=0, **regles):
        self.place(x, y, maxi=13, sens=TAS, preums=1, recois=recois, mode=MONTANT, clic=clic, **regles)

    def fondations(self, positions, recois=None, clic=0, **regles):
        for i, (x, y) in enumerate(positions):
            self.fondation(x, y, recois[i] if recois else MEMECOUL, clic, **regles)

    def cellule(self, x, y, nb=0):
        self.place(x, y, nb=nb, maxi=1, sens=TAS)

    def colonne(self, x, y, nb, maxi, recois=INTERCALE, preums=0, cachees=0, sens=BAS, visible=1, mode=DESCENDANT,
                **regles):
        self.place(x, y, nb=nb, cachees=cachees, maxi=maxi, sens=sens, preums=preums, recois=recois,
                   mode=mode, visible=visible, **regles)

    def carte_seule(self, x, y, clic=1):
        """A place of the memory and sums families, or a card of a pyramid: one card, never refilled."""
        self.place(x, y, nb=1, maxi=1, sens=TAS, clic=clic, visible=1)

    def texte(self):
        lignes = ["[LEVEL DATA]", "Niveau Creation Date=" + DATE]
        lignes += ["%s=%d" % (k, v) for k, v in self.entete.items()]
        vide_sabot = dict(Existe=0, Carteretoune=1, PositionX=0, PositionY=0, Largeur=LARGEUR_CARTE,
                          Hauteur=HAUTEUR_CARTE, NombredeTour=1, Forme=0)
        for k in range(5):
            s = self.sabots[k] if k < len(self.sabots) else vide_sabot
            lignes += ["", "[SABOT %d]" % (k + 1)] + ["%s=%d" % kv for kv in s.items()]
        vide_place = dict(Existe=0, Clickable=0, PositionX=0, PositionY=0, Largeur=LARGEUR_CARTE,
                          Hauteur=HAUTEUR_CARTE, CartesCachees=0, Visible=1, CartesMax=13, NbCartes=0, Sens=0,
                          Preums=0, Recois=6, Mode=3, PeuSaisirPaquet=0, Ecart=13, LastCartePX=0, LastCartePY=0)
        for k in range(36):
            p = self.places[k] if k < len(self.places) and self.places[k] else vide_place
            lignes += ["", "[PLACE %d]" % (k + 1)] + ["%s=%d" % kv for kv in p.items()]
        return "\r\n".join(lignes) + "\r\n"


def rangee(x0, pas, n):
    return [x0 + i * pas for i in range(n)]


def centre(n, pas, largeur=1244):
    return (largeur - ((n - 1) * pas + LARGEUR_CARTE)) // 2


# ---------------------------------------------------------------------------------------------
# Classic patience games (family 1).

def solitaire(nom, tourne=1, tours=INFINI, recois=INTERCALE, forme=0, fond_recois=None, cachees=1, preums=13,
              **regles):
    """Seven columns of 1..7 cards, the top one face up (all of them without `cachees`); the rest of
    the deck in the stock."""
    n = Niveau("Classiques", nom, 1)
    xs = rangee(centre(7, 110), 110, 7)
    # A card may be taken back from a foundation.
    n.fondations([(x, HAUT) for x in xs[3:]], fond_recois, clic=1)
    for i, x in enumerate(xs):
        n.colonne(x, RANGEE2, i + 1, i + 13, recois, preums=preums, cachees=cachees, **regles)
    n.sabot(xs[0], HAUT, tourne, tours, forme)
    return n


def solitaire_alterne():
    n = Niveau("Classiques", "Solitaire alterné", 1, alterne=1)
    xs = rangee(centre(8, 110), 110, 8)
    n.fondations([(x, HAUT) for x in xs[4:]])
    for i, x in enumerate(xs):
        n.colonne(x, RANGEE2, i + 1, i + 14, INTERCALE, preums=13, cachees=1)
    n.sabot(xs[0], HAUT, 1, INFINI)
    return n


# Two decks shuffled together, as a shoe.
SABOT_COMMUN = dict(MelangeCommun=1)
# ... and played from one stock with one turned pile: the second stock lies under the first one.
TALON_UNIQUE = dict(MelangeCommun=1, TalonUnique=1)


def haut_deux_jeux(n, fondations_x0=452, pas=88):
    """Top row of the two-deck games: the stock at the left, eight foundations."""
    n.fondations([(x, HAUT) for x in rangee(fondations_x0, pas, 8)])


def talon_unique(n, tours, **regles):
    """The one stock of a two-deck game, its second deck's record at the same place."""
    for _ in range(2):
        n.sabot(40, HAUT, 1, tours, **regles)


def grand_solitaire():
    n = Niveau("Classiques", "Grand solitaire", 1, **TALON_UNIQUE)
    haut_deux_jeux(n)
    xs = rangee(centre(9, 110), 110, 9)
    for i, x in enumerate(xs):
        n.colonne(x, RANGEE2, i + 1, i + 13, INTERCALE, preums=13, cachees=1)
    talon_unique(n, INFINI)
    return n


def quarante_voleurs(nom, tours, nb=4, ncol=10, recois=MEMECOUL, suites=False, cachees=0, **regles):
    """Ten columns of four built down in suit, one card moved at a time: a run travels card by card
    through the empty columns, as in the traditional game. With `suites`, a run or part of one
    moves at once, and a column has no limit; `cachees` cards of each column are dealt face down."""
    n = Niveau("Classiques", nom, 1, **TALON_UNIQUE, **regles)
    haut_deux_jeux(n)
    pas = 110 if ncol <= 10 else 96 if ncol <= 12 else 90
    colonne = {} if suites else dict(Saisie=SAISIE_UNE_CARTE)
    if cachees:
        colonne["NbCachees"] = cachees
    for x in rangee(centre(ncol, pas), pas, ncol):
        n.colonne(x, RANGEE2, nb, SANS_LIMITE if suites else nb + 12, recois, **colonne)
    talon_unique(n, tours)
    return n


def petits_voleurs():
    n = Niveau("Classiques", "Les Petits Voleurs", 1)
    xs = rangee(centre(8, 110), 110, 8)
    n.fondations([(x, HAUT) for x in xs[4:]])
    for x in xs:
        n.colonne(x, RANGEE2, 3, 16, MEMECOUL)
    n.sabot(xs[0], HAUT, 1, 2)
    return n


def canfield(nom, tourne, reserve_cachee=1):
    """A reserve of thirteen cards beside four columns; the first card dealt to a foundation sets
    the rank every foundation starts from, and the orders loop from the Roi to the As. An emptied
    column takes at once the reserve's top card, and once the reserve is gone a card of the turned
    pile; a column gives its top card or moves whole."""
    n = Niveau("Classiques", nom, 1)
    xs = rangee(centre(7, 110), 110, 7)
    for i, x in enumerate(xs[3:]):
        n.place(x, HAUT, nb=1 if i == 0 else 0, maxi=13, sens=TAS, recois=MEMECOUL, mode=MONTANT, clic=0,
                Base=1, Boucle=1)
    n.place(xs[0], RANGEE2 + 6, nb=13, cachees=reserve_cachee, maxi=0, sens=TAS)     # the reserve, place 5
    for x in xs[3:]:
        n.colonne(x, RANGEE2, 1, SANS_LIMITE, INTERCALE, Boucle=1, RempliePar=5, Saisie=SAISIE_DESSUS_OU_TOUT)
    n.sabot(xs[0], HAUT, tourne, INFINI)
    return n


def chateau(nom, recois, gauche=(7, 7, 7, 7), droite=(6, 6, 6, 6), mode=DESCENDANT, **regles):
    """Rows each side of a column of foundations, fanned away from it; free cells at the left.
    One card moves at a time, as in the traditional castle games."""
    n = Niveau("Classiques", nom, 1, **regles)
    xf = (1244 - LARGEUR_CARTE) // 2
    ys = rangee(HAUT, 111, 4)
    n.fondations([(xf, y) for y in ys])
    for y, nb in zip(ys, gauche):
        n.colonne(xf - 15 - LARGEUR_CARTE, y, nb, SANS_LIMITE, recois, sens=GAUCHE, mode=mode, Saisie=SAISIE_UNE_CARTE)
    for y, nb in zip(ys, droite):
        n.colonne(xf + LARGEUR_CARTE + 15, y, nb, SANS_LIMITE, recois, sens=DROITE, mode=mode, Saisie=SAISIE_UNE_CARTE)
    n.sabot(40, HAUT, 1, 1)
    return n


def bastion():
    """Ten columns of five all face up and two cards in cells, building up or down in suit one card
    at a time; the foundations rise from the As."""
    n = Niveau("Classiques", "Le Bastion", 1)
    xs = rangee(centre(10, 100), 100, 10)
    n.fondations([(x, HAUT) for x in xs[3:7]])
    for x in xs:
        n.colonne(x, RANGEE2, 5, 20, MEMECOUL, mode=VOISIN, Saisie=SAISIE_UNE_CARTE)
    n.cellule(xs[0], HAUT, 1)
    n.cellule(xs[1], HAUT, 1)
    n.sabot(xs[8], HAUT, 1, 1)
    return n


def forteresse():
    """Ten columns all face up, the first two of six cards and the others of five, building up or
    down in suit one card at a time, with no free cell; the foundations rise from the As."""
    n = Niveau("Classiques", "La Forteresse", 1)
    xs = rangee(centre(10, 100), 100, 10)
    n.fondations([(x, HAUT) for x in xs[3:7]])
    for i, x in enumerate(xs):
        n.colonne(x, RANGEE2, 6 if i < 2 else 5, 20, MEMECOUL, mode=VOISIN, Saisie=SAISIE_UNE_CARTE)
    n.sabot(xs[8], HAUT, 1, 1)
    return n


def donjon():
    """Eight rows each side of the foundations building down in suit, runs moving as a whole, and
    four free cells (the rules this library long shipped under the name of a traditional game)."""
    n = Niveau("Classiques", "Le Donjon", 1)
    xf = (1244 - LARGEUR_CARTE) // 2
    ys = rangee(HAUT, 111, 4)
    n.fondations([(xf, y) for y in ys])
    for y in ys:
        n.colonne(xf - 15 - LARGEUR_CARTE, y, 7, 13, MEMECOUL, sens=GAUCHE)
    for y in ys:
        n.colonne(xf + LARGEUR_CARTE + 15, y, 6, 13, MEMECOUL, sens=DROITE)
    for i in range(4):
        n.cellule(40 + (i % 2) * 90, HAUT + 125 + (i // 2) * 120)
    n.sabot(40, HAUT, 1, 1)
    return n


def douzaine(nom="La Douzaine du boulanger", rois_dessous=1, vide=0, preums=0, recois=INDIFFERENT, une_carte=True,
             cachees=0):
    """Thirteen columns of four, building down whatever the suit one card at a time; the baker's
    sends the kings to the bottom at the deal and never refills an emptied column."""
    n = Niveau("Classiques", nom, 1, RoisDessous=rois_dessous) if rois_dessous else Niveau("Classiques", nom, 1)
    xs = rangee(centre(13, 90), 90, 13)
    n.fondations([(x, HAUT) for x in xs[9:]])
    for x in xs:
        n.colonne(x, RANGEE2, 4, 16, recois, visible=vide, preums=preums, cachees=cachees,
                  **(dict(Saisie=SAISIE_UNE_CARTE) if une_carte else {}))
    n.sabot(xs[0], HAUT, 1, 1)
    return n


def fondations_de_suites(n, nombre, x0, pas):
    """Foundations that take only a whole run, Roi down to As, which the game moves there itself."""
    for x in rangee(x0, pas, nombre):
        n.place(x, HAUT, maxi=13, sens=TAS, recois=INDIFFERENT, mode=SANS_ORDRE, clic=0, SuiteComplete=1)


def araignee(nom, forme, colonnes=10, par_colonne=(6, 6, 6, 6, 5, 5, 5, 5, 5, 5), jeux=2, donne=DONNE_SANS_VIDE,
             saisie=SAISIE_MEME_COULEUR):
    """Build down in any suit, lift only runs of one suit (any run with `saisie` 0); a press deals a
    card face up on every column, refused while one is empty; a completed Roi-to-As run of one suit
    leaves for a foundation."""
    n = Niveau("Classiques", nom, 1, **(SABOT_COMMUN if jeux > 1 else {}))
    if jeux == 2:
        # The eight completed suits fan out in a corner, 14 design units apart, which leaves the
        # large cards room; the fan is laid out in design units, where its places overlap.
        for i in range(8):
            n.place(echelle_x(609 + 14 * i), HAUT, maxi=13, sens=TAS, recois=INDIFFERENT, mode=SANS_ORDRE, clic=0,
                    SuiteComplete=1)
        y, x_sabot = echelle_y(200), echelle_x(93)
    else:
        fondations_de_suites(n, 4, 700, 110)
        y, x_sabot = RANGEE2, 40
    pas = 100 if colonnes > 7 else 110
    for x, nb in zip(rangee(centre(colonnes, pas), pas, colonnes), par_colonne):
        n.colonne(x, y, nb, SANS_LIMITE, INDIFFERENT, cachees=1, **(dict(Saisie=saisie) if saisie else {}))
    # The first deck only feeds the deal: the stock pressed in play lies over its empty slot.
    for _ in range(jeux):
        n.sabot(x_sabot, HAUT, 1, 1, forme, DonneRangee=donne)
    return n


def feu_follet():
    """Spider's rules on one deck dealt in seven columns of three, two of them face down."""
    n = araignee("Feu follet", 0, colonnes=7, par_colonne=[3] * 7, jeux=1)
    return n


def havre_de_l_est():
    """Seven columns of three, two face down, building down in alternate colours; a press deals a
    card on every column, and an empty column takes any card."""
    n = Niveau("Classiques", "Havre de l'Est", 1)
    xs = rangee(centre(7, 110), 110, 7)
    n.fondations([(x, HAUT) for x in xs[3:]])
    for x in xs:
        n.colonne(x, RANGEE2, 3, SANS_LIMITE, INTERCALE, cachees=1)
    n.sabot(xs[0], HAUT, 1, 1, DonneRangee=DONNE_TOUJOURS)
    return n


def simple_simon():
    n = Niveau("Classiques", "Simple Simon", 1)
    fondations_de_suites(n, 4, 700, 110)
    xs = rangee(centre(10, 100), 100, 10)
    for x, nb in zip(xs, (8, 8, 8, 7, 6, 5, 4, 3, 2, 1)):
        n.colonne(x, RANGEE2, nb, SANS_LIMITE, INDIFFERENT, Saisie=SAISIE_MEME_COULEUR)
    n.sabot(40, HAUT, 1, 1)
    return n


def scorpion(nom="Scorpion", preums=13):
    """Seven columns of seven, the first four with three cards face down; build down in suit, any
    face-up card moves with the cards on it; the three cards left are dealt on the first columns.
    An empty column takes a Roi (any card in the wasp's variant)."""
    n = Niveau("Classiques", nom, 1)
    fondations_de_suites(n, 4, 700, 110)
    for i, x in enumerate(rangee(centre(7, 110), 110, 7)):
        n.colonne(x, RANGEE2, 7, SANS_LIMITE, MEMECOUL, preums=preums, Saisie=SAISIE_LIBRE,
                  NbCachees=3 if i < 4 else 0)
    n.sabot(40, HAUT, 1, 1, DonneRangee=DONNE_TOUJOURS)
    return n


def yukon(nom, recois=INTERCALE, mode=DESCENDANT):
    """Klondike's columns with the stock dealt out: five more face-up cards on columns 2..7, and
    any face-up card moves with the cards on it."""
    n = Niveau("Classiques", nom, 1)
    xs = rangee(centre(7, 110), 110, 7)
    n.fondations([(x, HAUT) for x in xs[3:]])
    for i, x in enumerate(xs):
        n.colonne(x, RANGEE2, 1 if i == 0 else i + 5, SANS_LIMITE, recois, preums=13, mode=mode, Saisie=SAISIE_LIBRE,
                  NbCachees=i)
    n.sabot(xs[0], HAUT, 1, 1)
    return n


def gitane():
    """Two decks, eight columns of three (two face down), building down in alternate colours; a
    press deals a card on every column."""
    n = Niveau("Classiques", "Gitane", 1, **TALON_UNIQUE)
    haut_deux_jeux(n)
    for x in rangee(centre(8, 110), 110, 8):
        n.colonne(x, RANGEE2, 3, SANS_LIMITE, INTERCALE, cachees=1)
    talon_unique(n, 1, DonneRangee=DONNE_TOUJOURS)
    return n


def roi_albert():
    """Nine columns of one to nine cards, seven reserve cards free to play, one card at a time."""
    n = Niveau("Classiques", "Roi Albert", 1)
    xs = rangee(centre(9, 100), 100, 9)
    n.fondations([(x, HAUT) for x in xs[5:]])
    for i, x in enumerate(xs):
        n.colonne(x, RANGEE2, i + 1, 22, INTERCALE, Saisie=SAISIE_UNE_CARTE)
    for i in range(7):
        n.place(30 + i * 85, HAUT, nb=1, maxi=0, sens=TAS, visible=0)
    n.sabot(1050, 440, 1, 1)
    return n


def quarante_et_huit():
    """Two decks, eight columns of five face up, building down in suit one card at a time; the
    stock turns one card and is gone through twice."""
    n = Niveau("Classiques", "Quarante et huit", 1, **TALON_UNIQUE)
    haut_deux_jeux(n)
    for x in rangee(centre(8, 110), 110, 8):
        n.colonne(x, RANGEE2, 5, 17, MEMECOUL, Saisie=SAISIE_UNE_CARTE)
    talon_unique(n, 2)
    return n


def golf(nom="Golf", boucle=0):
    """Seven columns of five face up; a card goes on the pile when one rank above or below its top
    card, whatever the suit, nothing on a Roi unless the order loops; the stock turns onto the
    pile, once."""
    n = Niveau("Classiques", nom, 1, Victoire=TABLE_VIDE)
    xs = rangee(centre(7, 110), 110, 7)
    regles = dict(Boucle=1) if boucle else {}
    n.place(xs[1] + 110, HAUT + 20, nb=1, maxi=52, sens=SENS_PILE, recois=INDIFFERENT, mode=VOISIN, clic=0, **regles)
    n.jusqu_a(5)     # the table to clear starts after the four places of the deck's foundations
    for x in xs:
        n.colonne(x, RANGEE2, 5, 0, INDIFFERENT, mode=SANS_ORDRE)
    n.sabot(xs[0], HAUT, 1, 1, RetourneSur=1)
    return n


def trois_pics():
    """Three peaks of face-down cards over a base of ten face up; a card turns face up once no card
    covers it, and a free card goes on the pile one rank above or below its top card, the Roi and
    the As following each other."""
    n = Niveau("Pyramides", "Trois Pics", 2, Victoire=TABLE_VIDE)
    n.place(560, 440, nb=1, maxi=52, sens=SENS_PILE, recois=INDIFFERENT, mode=VOISIN, clic=0, Boucle=1)
    n.jusqu_a(5)
    demi = [[0, 6, 12], [-1, 1, 5, 7, 11, 13], [-2, 0, 2, 4, 6, 8, 10, 12, 14], list(range(-3, 16, 2))]
    for r, ligne in enumerate(demi):
        for d in ligne:
            cachee = dict(NbCachees=1) if r < 3 else {}
            n.place(240 + (d + 3) * PAS_X // 2, HAUT + r * 62, nb=1, maxi=0, sens=TAS, visible=0, **cachee)
    n.sabot(380, 440, 1, 1, RetourneSur=1)
    return n


def as_en_haut():
    """Four columns, a card on each per press; a card goes to the discard while a higher card of
    its suit shows on another column, the As the highest; an empty column takes any card. Won when
    only the four aces are left."""
    n = Niveau("Classiques", "As en haut", 1, Victoire=AS_SEULS)
    n.place(1000, HAUT + 20, maxi=52, sens=TAS, clic=0, DefausseBasse=1)
    n.jusqu_a(5)
    # A column takes a card from the player only when empty: room for one card; the row deals pay
    # no heed to it.
    for x in rangee(centre(4, 110), 110, 4):
        n.colonne(x, RANGEE2, 1, 1, INDIFFERENT, mode=SANS_ORDRE, Saisie=SAISIE_UNE_CARTE)
    n.sabot(60, HAUT, 1, 1, DonneRangee=DONNE_TOUJOURS)
    return n


def pyramide_treize():
    """The pyramid of 28 face-up cards: two free cards making 13 leave together, a Roi alone; the
    stock turns onto a pile whose top card pairs too, and is gone through three times."""
    n = Niveau("Pyramides", "Pyramide", 2, PairesDeTreize=1, Victoire=TABLE_VIDE)
    n.place(1100, HAUT + 20, maxi=52, sens=TAS, clic=0)         # the discard
    n.place(250, 440, maxi=52, sens=TAS)                         # the pile the stock turns onto
    n.jusqu_a(5)
    for x, y in triangle([1, 2, 3, 4, 5, 6, 7]):
        n.place(420 + x, HAUT + y, nb=1, maxi=1, sens=TAS, visible=0)
    n.sabot(80, 440, 1, 3, RetourneSur=2)
    return n


def belle_lucie():
    """Eighteen fans of three cards (the last one of a single card), building down in suit one card
    at a time; emptied fans stay empty. Twice, a press on the stock gathers the fans, shuffles them
    and deals them again in threes."""
    n = Niveau("Classiques", "La Belle Lucie", 1)
    pas = 150
    xs = rangee(centre(6, pas), pas, 6)
    n.fondations([(x, HAUT) for x in xs[2:]])
    k = 0
    for y in (195, 312, 429):
        for x in xs:
            k += 1
            n.colonne(x, y, 3 if k < 18 else 1, SANS_LIMITE, MEMECOUL, sens=DROITE, visible=0, Saisie=SAISIE_UNE_CARTE)
    n.sabot(xs[0], HAUT, 1, 3, Redonne=1)
    return n


def jardin_fleuri():
    """Six columns of six and a bouquet of sixteen cards, each free to play."""
    n = Niveau("Classiques", "Le Jardin fleuri", 1)
    xs = rangee(60, 100, 6)
    n.fondations([(x, HAUT) for x in xs[2:]])
    for x in xs:
        n.colonne(x, RANGEE2, 6, 18, INDIFFERENT)
    for ligne in range(4):
        for col in range(4):
            n.place(760 + col * 110, HAUT + ligne * 120, nb=1, maxi=0, sens=TAS, visible=0)
    n.sabot(xs[0], HAUT, 1, 1)
    return n


def quatre_saisons():
    """Five heaps in a cross, building down whatever the suit, with a foundation at each corner;
    the first card dealt to a foundation sets the rank every foundation starts from, and the order
    loops from the Roi to the As. The stock is gone through once, as the game is played. Only the
    top card of a heap shows, so cards move one at a time."""
    n = Niveau("Classiques", "Les Quatre Saisons", 1)
    xc, yc = (1244 - LARGEUR_CARTE) // 2, 250
    dx, dy = 130, 150
    for i, (x, y) in enumerate(((xc - dx, yc - dy), (xc + dx, yc - dy), (xc - dx, yc + dy), (xc + dx, yc + dy))):
        n.place(x, y, nb=1 if i == 0 else 0, maxi=13, sens=TAS, recois=MEMECOUL, mode=MONTANT, clic=0, Base=1,
                Boucle=1)
    for x, y in ((xc, yc - dy), (xc - dx, yc), (xc, yc), (xc + dx, yc), (xc, yc + dy)):
        n.colonne(x, y + 6, 1, SANS_LIMITE, INDIFFERENT, sens=TAS, Boucle=1, Saisie=SAISIE_UNE_CARTE)
    n.sabot(80, HAUT, 1, 1)
    return n


def westcliff():
    """Ten columns of three, two face down, building down in alternate colours with runs moving
    whole; an empty column takes any card or run; the stock turns one card and is gone through
    once."""
    n = Niveau("Classiques", "Westcliff", 1)
    xs = rangee(centre(10, 100), 100, 10)
    n.fondations([(x, HAUT) for x in xs[6:]])
    for x in xs:
        n.colonne(x, RANGEE2, 3, SANS_LIMITE, INTERCALE, cachees=1)
    n.sabot(xs[0], HAUT, 1, 1)
    return n


def somerset():
    """Ten columns of one to eight cards, the last three of eight, all face up, building down in
    alternate colours one card at a time; an empty column takes any card."""
    n = Niveau("Classiques", "Somerset", 1)
    xs = rangee(centre(10, 100), 100, 10)
    n.fondations([(x, HAUT) for x in xs[6:]])
    for x, nb in zip(xs, (1, 2, 3, 4, 5, 6, 7, 8, 8, 8)):
        n.colonne(x, RANGEE2, nb, SANS_LIMITE, INTERCALE, Saisie=SAISIE_UNE_CARTE)
    n.sabot(xs[0], HAUT, 1, 1)
    return n


def raglan():
    """The aces start on the foundations; nine columns of seven down to one card and six reserve
    cards free to play, building down in alternate colours one card at a time; an empty column
    takes any card, an empty reserve nothing."""
    n = Niveau("Classiques", "Raglan", 1, AsAuxFondations=1)
    xs = rangee(centre(9, 100), 100, 9)
    n.fondations([(x, HAUT) for x in xs[5:]])
    for x, nb in zip(xs, (7, 7, 7, 6, 5, 4, 3, 2, 1)):
        n.colonne(x, RANGEE2, nb, SANS_LIMITE, INTERCALE, Saisie=SAISIE_UNE_CARTE)
    for i in range(6):
        n.place(30 + i * 85, HAUT, nb=1, maxi=0, sens=TAS, visible=0)
    n.sabot(1244 - 20 - 2 * LARGEUR_CARTE - 10 - 6, 440, 1, 1)
    return n


def eventail(nom, preums=13, aces=0, tours=1, nombre=18, par=3, redonne=REDONNE_MELANGE):
    """La Belle Lucie's fans building down in suit one card at a time: in the fan, an empty fan
    takes only a Roi and there is no redeal; in the trefoil, the aces start on the foundations,
    sixteen fans of three stay empty once emptied, and the stock redeals them twice; in the cruel
    game, twelve piles of four are gathered in order and dealt again in fours, unshuffled, as often
    as the player likes."""
    n = Niveau("Classiques", nom, 1, **(dict(AsAuxFondations=1) if aces else {}))
    pas = 150
    xs = rangee(centre(6, pas), pas, 6)
    n.fondations([(x, HAUT) for x in xs[2:]])
    reste = 52 - 4 * aces
    for k in range(nombre):
        x, y = xs[k % 6], (195, 312, 429)[k // 6]
        nb = min(par, reste)
        reste -= nb
        n.colonne(x, y, nb, SANS_LIMITE, MEMECOUL, sens=DROITE, preums=preums, visible=1 if preums else 0,
                  Saisie=SAISIE_UNE_CARTE)
    n.sabot(xs[0], HAUT, 1, tours, **(dict(Redonne=redonne) if tours > 1 else {}))
    return n


def calcul():
    """An As, a Deux, a Trois and a Quatre start the foundations, which build whatever the suit by
    ones, twos, threes and fours, the Roi followed by the As, up to the Roi; every card turned from
    the stock goes on a foundation or on one of four waste piles, whose top cards only go home."""
    n = Niveau("Classiques", "Calcul", 1, DepartsAuxFondations=1)
    xs = rangee(centre(7, 130), 130, 7)
    for i, x in enumerate(xs[3:]):
        n.place(x, HAUT, maxi=13, sens=TAS, preums=i + 1, recois=INDIFFERENT, mode=MONTANT, clic=0, Boucle=1,
                Pas=i + 1)
    for x in xs[3:]:
        n.colonne(x, RANGEE2 + 20, 0, SANS_LIMITE, INDIFFERENT, mode=SANS_ORDRE, Saisie=SAISIE_UNE_CARTE, DuTalon=1)
    n.sabot(xs[0], HAUT, 1, 1, JoueChaqueCarte=1)
    return n


def horloge():
    """Thirteen piles of four face down, the hours of a clock (the As at one o'clock, the Dame at
    noon) and the Rois in the middle. Each card turned from the pile marked goes face up under the
    pile of its rank, whose top card is turned next; the fourth Roi ends the game. Each pile spreads
    outwards from its bottom card, so the cards turned face up lie towards the centre."""
    n = Niveau("Classiques", "L'Horloge", 1, Horloge=13)
    # Bottom card of the hours 1 to 5 (spreading right) and 7 to 11 (spreading left), in surface pixels.
    droite = [(669, 80), (804, 165), (892, 270), (804, 375), (669, 434)]
    gauche = [(505, 434), (370, 375), (282, 270), (370, 165), (505, 80)]
    heures = droite + [(587, 452, HAUT_)] + gauche + [(587, 60, BAS)]
    for h, position in enumerate(heures, start=1):
        x, y = position[:2]
        sens = position[2] if len(position) > 2 else (DROITE if h < 6 else GAUCHE)
        # A pile holds its four cards and, while it is the one to turn, the card it just received.
        n.place(x, y, nb=4, maxi=5, sens=sens, preums=h, clic=0, NbCachees=4, Saisie=SAISIE_LIBRE)
    n.place(567, 255, nb=4, maxi=4, sens=DROITE, preums=13, clic=0, NbCachees=4, Saisie=SAISIE_LIBRE)
    n.sabot(40, HAUT, 1, 1)
    return n


def monte_carlo():
    """Les Pairs: twenty-five cards face up in a grid of five by five; two cards of a rank that
    touch leave together for the discard; a press on the stock closes the grid up in reading order
    and fills the places left empty at its end. Won when every card has left in pairs."""
    n = Niveau("Classiques", "Monte-Carlo", 1, PairesVoisines=5, Victoire=TABLE_VIDE)
    # Five rows of cards need more than the room between the toolbar and y 555: the grid goes on down
    # to the messages. Its cards keep apart, or a lower row would cover the one above.
    pas_x, pas_y, y0 = 92, 105, 64
    x_sabot = (1244 - (2 * LARGEUR_CARTE + 2 * 60 + 4 * pas_x + LARGEUR_CARTE)) // 2
    x0 = x_sabot + LARGEUR_CARTE + 60
    # The discard is a heap whose 52 cards drift 26 pixels up: it starts lower.
    n.place(x0 + 4 * pas_x + LARGEUR_CARTE + 60, y0 + 30, maxi=52, sens=TAS, clic=0)
    n.jusqu_a(5)
    for ligne in range(5):
        for colonne in range(5):
            # An emptied place takes no card from the player: only closing up fills it again.
            n.place(x0 + colonne * pas_x, y0 + ligne * pas_y, nb=1, maxi=1, sens=TAS, visible=0)
    n.sabot(x_sabot, y0 + 6, 1, 1, DonneRangee=DONNE_RESSERRE)
    return n


def whitehead():
    """Seven columns of one to seven cards, all face up, building down red on red and black on
    black; only a run of one suit moves whole; an empty column takes any card; the stock turns one
    card and is gone through once."""
    return solitaire("Whitehead", tours=1, recois=MEME_TEINTE, cachees=0, preums=0, Saisie=SAISIE_MEME_COULEUR)


def agnes_bernauer():
    """Klondike's seven columns building down in alternate colours, the Roi after the As; an empty
    column takes only the rank below the foundations' first. The first card dealt to a foundation
    sets that rank. Seven reserve piles of one card, whose top cards play; a press deals a card on
    every reserve pile, the last two on the first two."""
    n = Niveau("Classiques", "Agnès Bernauer", 1)
    haut = rangee(centre(12, 100), 100, 12)
    for i, x in enumerate(haut[8:]):
        n.place(x, HAUT, nb=1 if i == 0 else 0, maxi=13, sens=TAS, recois=MEMECOUL, mode=MONTANT, clic=0,
                Base=BASE_DEPART, Boucle=1)
    for i, x in enumerate(rangee(centre(7, 110), 110, 7)):
        n.colonne(x, RANGEE2, i + 1, SANS_LIMITE, INTERCALE, cachees=1, Boucle=1, Base=BASE_AU_DESSOUS)
    for x in haut[1:8]:
        n.place(x, HAUT, nb=1, maxi=0, sens=TAS, visible=0)
    n.sabot(haut[0], HAUT, 1, 1, DonneRangee=DONNE_TOUJOURS, DonneDepuis=12)
    return n


def trou_noir():
    """An As starts the one foundation in the middle of seventeen fans of three; a fan's top card
    goes on it one rank above or below, whatever the suit, the Roi and the As following each other.
    Won when every card is on it."""
    n = Niveau("Classiques", "Le Trou noir", 1, Victoire=TABLE_VIDE, DepartsAuxFondations=1)
    pas = 150
    xs = rangee(centre(7, pas), pas, 7)
    n.place(xs[3], 260, maxi=52, sens=TAS, preums=1, recois=INDIFFERENT, mode=VOISIN, clic=0, Boucle=1)
    n.jusqu_a(5)
    milieu = xs[:3] + xs[4:]
    for y, rang in ((120, milieu), (260, milieu), (400, rangee(centre(5, pas), pas, 5))):
        for x in rang:
            n.colonne(x, y, 3, 0, INDIFFERENT, mode=SANS_ORDRE, sens=DROITE, visible=0)
    n.sabot(1244 - 20 - 2 * LARGEUR_CARTE - 10 - 6, 440, 1, 1)
    return n


def sir_tommy():
    """The foundations rise from the As whatever the suit; every card turned from the stock goes on
    a foundation or on one of four waste piles, whose top cards only go home."""
    n = Niveau("Classiques", "Sir Tommy", 1)
    xs = rangee(centre(7, 130), 130, 7)
    n.fondations([(x, HAUT) for x in xs[3:]], [INDIFFERENT] * 4)
    for x in xs[3:]:
        n.colonne(x, RANGEE2 + 20, 0, SANS_LIMITE, INDIFFERENT, mode=SANS_ORDRE, Saisie=SAISIE_UNE_CARTE, DuTalon=1)
    n.sabot(xs[0], HAUT, 1, 1, JoueChaqueCarte=1)
    return n


# ---------------------------------------------------------------------------------------------
# Free-cell games (family 3).

def freecell(nom, cellules=4, colonnes=8, recois=INTERCALE, preums=0, cellules_pleines=0, par_colonne=None):
    n = Niveau("FreeCells", nom, 3)
    pas = 100 if colonnes <= 8 else 96
    xs = rangee(centre(colonnes, pas), pas, colonnes)
    rangee_separee = cellules + 4 > colonnes
    if rangee_separee:
        haut = rangee(centre(cellules + 4, 95), 95, cellules + 4)
    else:
        haut = xs[:cellules] + xs[colonnes - 4:]
    n.fondations([(x, HAUT) for x in haut[cellules:]])
    for i in range(cellules):
        n.cellule(haut[i], HAUT, 1 if i < cellules_pleines else 0)
    reste = 52 - cellules_pleines
    for i, x in enumerate(xs):
        nb = par_colonne[i] if par_colonne else reste // colonnes + (1 if i < reste % colonnes else 0)
        n.colonne(x, RANGEE2, nb, nb + 12, recois, preums=preums)
    # Everything is dealt: the stock stays empty, in a gap of the top row or else in a corner.
    if not rangee_separee and colonnes - cellules - 4 >= 2:
        n.sabot(xs[cellules], HAUT, 1, 1)
    else:
        n.sabot(1244 - 20 - 2 * LARGEUR_CARTE - 10 - 6, 440, 1, 1)
    return n


def pingouin():
    """The first card dealt, the beak, lies at the bottom of the first column; the three other
    cards of its rank start the foundations, which build up in suit from that rank, round past the
    Roi. Seven columns of seven build down in suit, round past the As; an empty column takes only
    the rank below the beak's. Seven cells."""
    n = Niveau("FreeCells", "Pingouin", 3, Bec=1)
    haut = rangee(centre(11, 95), 95, 11)
    n.fondations([(x, HAUT) for x in haut[7:]], Base=BASE_DEPART, Boucle=1)
    for x in haut[:7]:
        n.cellule(x, HAUT)
    for x in rangee(centre(7, 110), 110, 7):
        n.colonne(x, RANGEE2, 7, SANS_LIMITE, MEMECOUL, Boucle=1, Base=BASE_AU_DESSOUS)
    n.sabot(1244 - 20 - 2 * LARGEUR_CARTE - 10 - 6, 440, 1, 1)
    return n


def double_freecell():
    n = Niveau("FreeCells", "Double FreeCell", 3, **SABOT_COMMUN)
    haut = rangee(centre(14, 84), 84, 14)
    n.fondations([(x, HAUT) for x in haut[6:]])
    for x in haut[:6]:
        n.cellule(x, HAUT)
    xs = rangee(300, 92, 10)
    for i, x in enumerate(xs):
        nb = 11 if i < 4 else 10
        n.colonne(x, RANGEE2, nb, nb + 12, INTERCALE)
    n.sabot(30, RANGEE2 + 6, 1, 1)
    n.sabot(30, RANGEE2 + 140, 1, 1)
    return n


# ---------------------------------------------------------------------------------------------
# Pyramids (family 2): overlapping single-card places; a higher number lies on top.

PAS_X, PAS_Y = 76, 54


def triangle(rangs, largeur=None):
    """Rows of a centred triangle-like shape, top row first: (x, y) of each card."""
    largeur = largeur or max(rangs)
    return [((largeur - nb) * PAS_X // 2 + i * PAS_X, r * PAS_Y) for r, nb in enumerate(rangs) for i in range(nb)]


def rangees(rangs, decalages, pas_y=PAS_Y):
    """Rows of given sizes, each shifted right by a number of half steps."""
    return [(decalages[r] * PAS_X // 2 + i * PAS_X, r * pas_y) for r, nb in enumerate(rangs) for i in range(nb)]


def pyramide(nom, cartes, colonnes=3, cellules=0, tourne=1, tours=INFINI, batir=False):
    """cartes: positions of the pyramid cards, the covered ones first (a higher place lies on top).
    The pyramid fills the left of the table; the stock, the work columns and the free cells sit
    to its right, the four foundations in a column along the right edge."""
    n = Niveau("Pyramides", nom, 2)
    n.fondations([(1153, HAUT + 108 * i) for i in range(4)])
    x0 = 24
    largeur = max(x for x, _ in cartes) + LARGEUR_CARTE
    for x, y in cartes:
        if batir:
            # A heap shows only its top card: that card alone can be taken.
            n.place(x0 + x, HAUT + y, nb=1, maxi=13, sens=TAS, recois=INDIFFERENT, mode=DESCENDANT, visible=0,
                    Saisie=SAISIE_UNE_CARTE)
        else:
            n.place(x0 + x, HAUT + y, nb=1, maxi=1, sens=TAS, visible=0)
    droite = x0 + largeur + 40
    limite = 1153 - 20
    xs = [x for x in rangee(droite, 90, colonnes) if x + LARGEUR_CARTE <= limite]
    assert len(xs) == colonnes, nom
    for x in xs:
        n.colonne(x, RANGEE2, 0, 13, INTERCALE)
    debut_cellules = droite + 2 * LARGEUR_CARTE + 10 + 6 + 10 * (tourne - 1) + 22
    xc = [x for x in rangee(debut_cellules, 86, cellules) if x + LARGEUR_CARTE <= limite]
    assert len(xc) == cellules, nom
    for x in xc:
        n.cellule(x, HAUT)
    n.sabot(droite, HAUT, tourne, tours)
    return n


def deux_pyramides():
    une = triangle([1, 2, 3, 4])
    return pyramide("Les Deux Pyramides", une + [(x + 319, y) for x, y in une], colonnes=3, cellules=2)


def trois_sommets():
    """Three peaks over a common base of ten cards."""
    demi = [[0, 6, 12], [-1, 1, 5, 7, 11, 13], [-2, 0, 2, 4, 6, 8, 10, 12, 14], list(range(-3, 16, 2))]
    cartes = [((d + 3) * PAS_X // 2, 40 + r * 62) for r, ligne in enumerate(demi) for d in ligne]
    return pyramide("Les Trois Sommets", cartes, colonnes=3, cellules=1)


# ---------------------------------------------------------------------------------------------
# Memory (family 4) and sums (family 5): one card per place, the rest waits in the stock.

def memoire(nom, type_, colonnes, lignes, forme=0, cartestypes=1, jeux=1, famille=4, somme=26, categorie="Mémoires"):
    """A grid of single cards with the stock (and its unused turned-pile slot) at its left, the
    whole centred on the table."""
    n = Niveau(categorie, nom, famille, memoiretype=type_, sommevalue=somme, cartestypes=cartestypes,
               **(SABOT_COMMUN if jeux > 1 else {}))
    pas_x, pas_y = 92, 120
    largeur = 2 * LARGEUR_CARTE + 10 + 6 + 30 + (colonnes - 1) * pas_x + LARGEUR_CARTE
    x_sabot = (1244 - largeur) // 2
    x0 = x_sabot + 2 * LARGEUR_CARTE + 10 + 6 + 30
    y0 = HAUT + (4 - lignes) * pas_y // 2
    for l in range(lignes):
        for c in range(colonnes):
            n.carte_seule(x0 + c * pas_x, y0 + l * pas_y)
    for j in range(jeux):
        n.sabot(x_sabot, y0 + j * 150, 1, 1, forme)
    return n


def sommes(nom, somme, colonnes, lignes, cartestypes=1, jeux=1, forme=0):
    return memoire(nom, 16, colonnes, lignes, forme, cartestypes, jeux, famille=5, somme=somme, categorie="Sommes")


# ---------------------------------------------------------------------------------------------

def bibliotheque():
    jeux = [
        solitaire("Solitaire"),
        solitaire("Solitaire trois cartes", tourne=3),
        solitaire("Solitaire trois passes", tours=3),
        solitaire("Solitaire une passe", tours=1),
        solitaire("Solitaire deux cartes", tourne=2),
        solitaire("Trois cartes, trois passes", tourne=3, tours=3),
        solitaire("Solitaire en famille", recois=MEMECOUL, fond_recois=[CARREAU, COEUR, PIQUE, TREFLE]),
        solitaire_alterne(),
        grand_solitaire(),
        quarante_voleurs("Quarante voleurs", 1),
        quarante_voleurs("Quarante voleurs à volonté", INFINI),
        petits_voleurs(),
        canfield("Canfield", 3),
        canfield("Le Démon à une carte", 1),
        canfield("Canfield à découvert", 3, reserve_cachee=0),
        chateau("Le Château assiégé", INDIFFERENT, gauche=(6, 6, 6, 6), AsAuxFondations=1),
        bastion(),
        forteresse(),
        donjon(),
        chateau("Rues et ruelles", INDIFFERENT),
        douzaine(),
        araignee("Araignée", 3),
        araignee("Araignée deux couleurs", 5),
        araignee("Araignée quatre couleurs", 0),
        araignee("Araignette", 0, colonnes=7, par_colonne=range(1, 8), jeux=1),
        simple_simon(),
        scorpion(),
        scorpion("La Guêpe", preums=0),
        yukon("Yukon"),
        yukon("Alaska", MEMECOUL, VOISIN),
        gitane(),
        golf(),
        roi_albert(),
        quarante_et_huit(),
        as_en_haut(),
        golf("Golf en boucle", boucle=1),
        araignee("Araignée relâchée", 5, donne=DONNE_TOUJOURS),
        feu_follet(),
        havre_de_l_est(),
        douzaine("La Patience espagnole", rois_dessous=0, vide=1),
        belle_lucie(),
        jardin_fleuri(),
        solitaire("Solitaire à découvert", cachees=0),
        quatre_saisons(),
        westcliff(),
        somerset(),
        raglan(),
        yukon("Solitaire russe", MEMECOUL),
        eventail("L'Éventail"),
        eventail("Le Trèfle", preums=0, aces=1, tours=3, nombre=16),
        calcul(),
        douzaine("Châteaux en Espagne", rois_dessous=0, vide=1, recois=INTERCALE, une_carte=False, cachees=1),
        eventail("Cruel", preums=0, aces=1, tours=INFINI, nombre=12, par=4, redonne=REDONNE_DANS_L_ORDRE),
        quarante_voleurs("Lucas", 1, nb=3, ncol=13, AsAuxFondations=1),
        douzaine("Patience portugaise", rois_dessous=0, vide=1, preums=13),
        horloge(),
        monte_carlo(),
        whitehead(),
        solitaire("Thumb and Pouch", tours=1, recois=AUTRE_COULEUR, preums=0),
        trou_noir(),
        agnes_bernauer(),
        araignee("Veuve noire", 0, saisie=0),
        quarante_voleurs("Carré Napoléon", 1, ncol=12, suites=True),
        quarante_voleurs("Maria", 1, ncol=9, recois=INTERCALE),
        quarante_voleurs("Joséphine", 1, suites=True),
        quarante_voleurs("Numéro dix", 1, recois=INTERCALE, suites=True, cachees=2),
        sir_tommy(),

        freecell("FreeCell"),
        freecell("FreeCell à trois cellules", cellules=3),
        freecell("FreeCell à deux cellules", cellules=2),
        freecell("FreeCell des rois", preums=13),
        freecell("FreeCell en famille", recois=MEMECOUL),
        freecell("FreeCell à dix colonnes", colonnes=10),
        freecell("Les Tours", cellules=4, colonnes=10, recois=MEMECOUL, preums=13, cellules_pleines=2),
        freecell("Huit cellules", cellules=8, colonnes=8, recois=MEMECOUL, preums=13, cellules_pleines=4),
        double_freecell(),
        pingouin(),

        pyramide("La Pyramide à colonnes", triangle([1, 2, 3, 4, 5, 6, 7]), colonnes=3, cellules=1),
        pyramide_treize(),
        trois_pics(),
        pyramide("La Petite Pyramide", triangle([1, 2, 3, 4, 5]), colonnes=2, cellules=2),
        pyramide("Le Diamant", rangees([1, 2, 3, 4, 3, 2, 1], [3, 2, 1, 0, 1, 2, 3]), colonnes=0, cellules=2),
        pyramide("Le Mur", rangees([7, 6, 7, 6], [0, 1, 0, 1], pas_y=70), colonnes=3),
        pyramide("Le Sablier", rangees([4, 3, 2, 1, 2, 3, 4], [0, 1, 2, 3, 2, 1, 0]), colonnes=2, cellules=1),
        pyramide("La Pyramide renversée", triangle([7, 6, 5, 4, 3, 2, 1]), colonnes=4),
        # Its heaps give only their top card: three columns and a free cell leave room to dig.
        pyramide("La Pyramide des bâtisseurs", triangle([1, 2, 3, 4, 5, 6, 7]), colonnes=3, cellules=1, batir=True),
        deux_pyramides(),
        trois_sommets(),

        memoire("Paires", 0, 9, 4),
        memoire("Paires rouges ou noires", 1, 8, 4),
        memoire("Paires noires", 2, 7, 4, forme=10),
        memoire("Carrés", 3, 8, 4),
        memoire("Trios de même couleur", 5, 8, 3),
        memoire("Familles de cinq", 7, 8, 4),
        memoire("Grande famille", 15, 9, 4, forme=5),
        memoire("Mémoire des nombres", 0, 6, 4, cartestypes=3),
        memoire("Paires de 1 à 52", 4, 7, 3, cartestypes=2),
        memoire("Tout cœur", 0, 6, 4, forme=2),
        memoire("Double mémoire", 0, 9, 4, jeux=2),

        sommes("Treize", 13, 6, 3),
        sommes("Quatorze", 14, 6, 3),
        sommes("Vingt-six", 26, 7, 3),
        sommes("Vingt-huit", 28, 7, 4),
        sommes("Treize en chiffres", 13, 5, 3, cartestypes=3),
        sommes("Cinquante-deux", 52, 8, 4),
        sommes("Double treize", 13, 8, 3, jeux=2),
    ]
    for nom in JOURNEES:
        n = Niveau("AAAVOYAGE", nom, 1)
        xs = rangee(centre(8, 110), 110, 8)
        n.fondations([(x, HAUT) for x in xs[4:]])
        for x in xs[:4]:
            n.cellule(x, RANGEE2)
        n.sabot(xs[0], HAUT, 1, INFINI)
        jeux.append(n)
    return jeux


def main():
    racine = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "bin")
    noms = set()
    for n in bibliotheque():
        assert n.nom not in noms, n.nom
        noms.add(n.nom)
        dossier = os.path.join(racine, n.categorie)
        os.makedirs(dossier, exist_ok=True)
        with open(os.path.join(dossier, n.nom + ".qdr"), "wb") as f:
            f.write(n.texte().encode("cp1252"))
    print(len(noms), "niveaux écrits dans", os.path.normpath(racine))


if __name__ == "__main__":
    main()
