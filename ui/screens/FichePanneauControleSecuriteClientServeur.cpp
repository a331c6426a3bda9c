/*
 * Turns the server's state text into two owner-drawn tables, the connected addresses and the
 * saturation moments. AfficherEtat parses the text into FAdresses and FSaturations, then
 * ConstruireListes reads the sort column back from the address list, sorts FAdresses and sets the
 * row counts. The draw handlers index these vectors by row, so the order of FAdresses is the order
 * on screen. Any change to the vectors or to the level has to be followed by ConstruireListes to
 * show. Both buttons end in SurRafraichir, through which the owner supplies a new state.
 */
#include "ui/screens/FichePanneauControleSecuriteClientServeur.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <charconv>
#include <tuple>

#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/serial/QVIPAddress.h"
#include "services/DefinitionProtocole.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/KrTListe.h"
#include "ui/widgets/QVSkinListe.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "ui/widgets/TexteQt.h"

namespace qv {

namespace {

// The position of a name here is the column number, and that number plus 1 is the value of FTri.
// The titles, hints and widths in the constructor and the cases of CelluleIP and Ordonner follow
// the same order, so they have to be changed together.
const QString CColonnesIPPanneau[4] = {QStringLiteral("ColPosteconnecteHeure"), QStringLiteral("ColPosteconnecteIP"),
                                QStringLiteral("ColPosteconnecteEtat"), QStringLiteral("ColPosteconnecteNbSusp")};

// A whole number of at most five digits, or none.
bool LireNombrePanneau(StringView ATexte, int& ANombre) {
  // Five digits give at most 99999, so the sum below cannot overflow an int. An empty text is
  // refused here, which also refuses a missing part such as the middle one of "12//2024".
  if (ATexte.empty() || ATexte.size() > 5) return false;
  ANombre = 0;
  for (char16_t C : ATexte) {
    if (C < u'0' || C > u'9') return false;
    ANombre = ANombre * 10 + (C - u'0');
  }
  return true;
}

// Three numbers separated by ASeparateur.
bool LireTroisPanneau(StringView ATexte, char16_t ASeparateur, int& A, int& B, int& C) {
  // "14/03/2024" gives 14, 3 and 2024. Only the first two separators are looked for, so a further
  // one stays in the last part, where it is refused as a non-digit.
  const size_t P1 = ATexte.find(ASeparateur);
  if (P1 == StringView::npos) return false;
  const size_t P2 = ATexte.find(ASeparateur, P1 + 1);
  if (P2 == StringView::npos) return false;
  return LireNombrePanneau(ATexte.substr(0, P1), A) && LireNombrePanneau(ATexte.substr(P1 + 1, P2 - P1 - 1), B) &&
         LireNombrePanneau(ATexte.substr(P2 + 1), C);
}

// A whole number for the count of suspensions: 0 when the text is none.
Cardinal LireComptePanneau(const String& ATexte) {
  uint64_t N = 0;
  // Ten digits keep N below 10 to the power 10, well inside 64 bits, so the range can be checked
  // once at the end: 4294967295 is kept, while 4294967296 gives 0 instead of wrapping round.
  if (ATexte.empty() || ATexte.size() > 10) return 0;
  for (char16_t C : ATexte) {
    if (C < u'0' || C > u'9') return 0;
    N = N * 10 + static_cast<uint64_t>(C - u'0');
  }
  return N > UINT32_MAX ? 0 : static_cast<Cardinal>(N);
}

// The key is a tuple of references into R, not copies, so it is valid only as long as the record
// stays where it is.
auto CleIPPanneau(const TypePointeurAffichageIPPosteConnecte& R) { return std::tie(R.IP_1, R.IP_2, R.IP_3, R.IP_4); }

QString AdressePanneau(const TypePointeurAffichageIPPosteConnecte& R) {
  return QStringLiteral("%1.%2.%3.%4").arg(R.IP_1).arg(R.IP_2).arg(R.IP_3).arg(R.IP_4);
}

// Each part is padded to two digits, so five past nine reads 09, 05, 00 around the separator of
// the settings. Milliseconds are decoded but not shown.
QString TexteHeurePanneau(TDateTime A) {
  Word H = 0, M = 0, S = 0, Ms = 0;
  DecodeTime(A, H, M, S, Ms);
  const QChar Sep(FormatSettings().TimeSeparator);
  return QStringLiteral("%1%2%3%4%5").arg(H, 2, 10, QLatin1Char('0')).arg(Sep).arg(M, 2, 10, QLatin1Char('0')).arg(Sep).arg(
      S, 2, 10, QLatin1Char('0'));
}

QString TexteDatePanneau(TDateTime A) {
  Word An = 0, Mo = 0, J = 0;
  DecodeDate(A, An, Mo, J);
  const QChar Sep(FormatSettings().DateSeparator);
  return QStringLiteral("%1%2%3%4%5").arg(J, 2, 10, QLatin1Char('0')).arg(Sep).arg(Mo, 2, 10, QLatin1Char('0')).arg(Sep).arg(An);
}

// Serves the title cells of both lists and also the data cells of the saturation list, which is
// why those are bold too. The font is changed on the list's own painter and not put back here.
void DessinerTitrePanneau(TKrTStringList* S, QRect& R, const QString& ATexte) {
  QPainter& P = *S->Canvas();
  QFont F = P.font();
  F.setBold(true);
  P.setFont(F);
  EcrireTexteCentreEnRelief(P, R, ATexte, true);
}

QLabel* EtiquettePanneau(QWidget* AParent, const char* ANom, const QString& ATexte, bool AGras) {
  auto* L = new QLabel(ATexte, AParent);
  L->setObjectName(QString::fromUtf8(ANom));
  if (AGras) {
    QFont F = L->font();
    F.setBold(true);
    L->setFont(F);
  }
  return L;
}

}  // namespace

// Each call on a non-empty text shortens it, which is what ends the loops of AfficherEtat. An
// empty separator is treated as not found, since it would match at 0 and remove nothing. With
// "a?b" the calls return "a", then "b", and leave the text empty.
String PartieSuivante(String& ATexte, StringView ASeparateur) {
  const size_t P = ASeparateur.empty() ? String::npos : ATexte.find(ASeparateur);
  if (P == String::npos) {
    String Tout = std::move(ATexte);
    // A moved-from string has an unspecified content, so it is cleared to give the caller a text
    // that is truly empty.
    ATexte.clear();
    return Tout;
  }
  String Partie = ATexte.substr(0, P);
  ATexte.erase(0, P + ASeparateur.size());
  return Partie;
}

TDateTime LireDateHeureEtat(const String& ATexte) {
  const TFormatSettings& F = FormatSettings();
  TDateTime Date = 0, Heure = 0;
  bool Lu = false;
  StringView Reste(ATexte);
  // Reads the text word by word, trying each as a date and then as a time, so either half may be
  // missing. A single word that is neither makes the whole result 0, even after a valid date.
  while (!Reste.empty()) {
    const size_t Blanc = Reste.find(u' ');
    const StringView Mot = Reste.substr(0, Blanc);
    Reste = Blanc == StringView::npos ? StringView() : Reste.substr(Blanc + 1);
    // Two blanks in a row produce an empty word, which is skipped rather than refused.
    if (Mot.empty()) continue;
    int A = 0, B = 0, C = 0;
    if (LireTroisPanneau(Mot, F.DateSeparator, A, B, C)) {
      // The text has the day first and the encoder takes the year first, hence the reversed order:
      // "14/03/2024" is encoded from 2024, 3, 14.
      if (!TryEncodeDate(static_cast<Word>(C), static_cast<Word>(B), static_cast<Word>(A), Date)) return 0;
      Lu = true;
    } else if (LireTroisPanneau(Mot, F.TimeSeparator, A, B, C)) {
      if (!TryEncodeTime(static_cast<Word>(A), static_cast<Word>(B), static_cast<Word>(C), 0, Heure)) return 0;
      Lu = true;
    } else {
      return 0;
    }
  }
  return Lu ? Date + Heure : 0;
}

TFichePanneauControleSecuriteClientServeur::TFichePanneauControleSecuriteClientServeur(QWidget* AOwner)
    : TQVSkinFrame(AOwner) {
  setObjectName(QStringLiteral("FichePanneauControleSecuriteClientServeur"));
  resize(808, 416);
  FPanelDerniereConnexion = new QWidget(this);
  FPanelDerniereConnexion->setObjectName(QStringLiteral("PanelDerniereConnexion"));
  // Created without text: ConstruireListes writes it according to the security level, as it does
  // for the recall label below.
  FLabelDerniereConnexion = EtiquettePanneau(FPanelDerniereConnexion, "LabelDerniereConnexion", {}, true);
  FBtnRafraichir = new TQVbsSkinButton(FPanelDerniereConnexion);
  FBtnRafraichir->setObjectName(QStringLiteral("KrTSpeedButtonRafraichir"));
  FBtnRafraichir->SetCaption(u"Rafraîchir");
  FLabelIPPosteConnecte = EtiquettePanneau(FPanelDerniereConnexion, "LabelIPPosteConnecte", QStringLiteral("Adresses IP connectées"), false);
  FListeIP = new TQVSkinListe(FPanelDerniereConnexion);
  FListeIP->setObjectName(QStringLiteral("KrTSortedStringListIPPosteConnecte"));
  FListeIP->SetFixedCols(0);
  FListeIP->SetFixedRows(1);
  FListeIP->SetScrollBars(ssVertical);
  FListeIP->Liste()->SetColor(6737097);
  FListeIP->Liste()->ShowHint = true;
  FBtnVider = new TQVbsSkinButton(FPanelDerniereConnexion);
  FBtnVider->setObjectName(QStringLiteral("QVbsSkinButtonViderListeIPSuspendues1"));
  FBtnVider->SetCaption(u"Débloquer les IP suspendues");

  FPanelSaturation = new QWidget(this);
  FPanelSaturation->setObjectName(QStringLiteral("PanelSaturationServeur"));
  FLabelTitreSaturation = EtiquettePanneau(FPanelSaturation, "Labeltitredernieresaturation",
                                    QStringLiteral("Dernières saturations du serveur sur le réseau local (1 heure)"), true);
  FLabelRappelNiveauSecurite = EtiquettePanneau(FPanelSaturation, "LabelRappelNiveauSecurite", {}, false);
  FListeSaturation = new TQVSkinListe(FPanelSaturation);
  FListeSaturation->setObjectName(QStringLiteral("KrTStringListSaturation"));
  FListeSaturation->SetFixedCols(0);
  FListeSaturation->SetFixedRows(1);
  FListeSaturation->SetScrollBars(ssVertical);

  // One handler serves both saturation columns and picks the date or the time by column number.
  // With one fixed row, row 1 is rank 0. The range check covers a paint that comes while the row
  // count and the vector differ, as AfficherEtat empties the vector before the count is set again.
  const auto CelluleSaturation = [this](TKrTStringList* S, int ACol, int ARow, QRect& R, TListKrTDrawState) {
    const int Rang = ARow - S->FixedRows();
    if (Rang < 0 || Rang >= static_cast<int>(FSaturations.size())) return;
    const TDateTime D = FSaturations[static_cast<size_t>(Rang)];
    DessinerTitrePanneau(S, R, ACol == 0 ? TexteDatePanneau(D) : TexteHeurePanneau(D));
  };
  FListeSaturation->AjouterColonne(QStringLiteral("ColSaturationDate"), 220, {}, {}, CelluleSaturation, {},
                                   [](TKrTStringList* S, int, int, QRect& R, TListKrTDrawState) { DessinerTitrePanneau(S, R, QStringLiteral("Date")); });
  FListeSaturation->AjouterColonne(QStringLiteral("ColSaturationHeure"), 55, {}, {}, CelluleSaturation, {},
                                   [](TKrTStringList* S, int, int, QRect& R, TListKrTDrawState) { DessinerTitrePanneau(S, R, QStringLiteral("Heure")); });

  const QString Titres[4] = {QStringLiteral("Heure"), QStringLiteral("IP"), QStringLiteral("État"), QStringLiteral("Nb. sus.")};
  const QString Aides[4] = {QString(), QStringLiteral("Adresse IP"),
                            QStringLiteral("S : Machine dont l'adresse IP est suspendue, elle n'a momentanément pas accès au serveur"),
                            QStringLiteral("Nombre de suspensions")};
  const int Largeurs[4] = {94, 240, 54, 68};
  for (int C = 0; C < 4; ++C) {
    const QString Titre = Titres[C];
    FListeIP->AjouterColonne(
        CColonnesIPPanneau[C], Largeurs[C], Aides[C], {},
        [this](TKrTStringList* S, int ACol, int ARow, QRect& R, TListKrTDrawState) {
          const int Rang = ARow - S->FixedRows();
          if (Rang < 0 || Rang >= static_cast<int>(FAdresses.size())) return;
          const TypeCelluleIPPosteConnecte Cellule = CelluleIP(static_cast<size_t>(Rang), ACol);
          QPainter& P = *S->Canvas();
          if (Cellule.FondRouge) P.setBrush(QColor(255, 0, 0));
          QFont F = P.font();
          F.setBold(Cellule.Gras);
          F.setItalic(Cellule.Italique);
          P.setFont(F);
          if (Cellule.TexteRouge) P.setPen(QColor(255, 0, 0));
          EcrireTexteAvecMarges(P, R, 2, 2, Cellule.Texte, Cellule.Centre ? DT_CENTER : DT_LEFT);
        },
        {}, [Titre](TKrTStringList* S, int, int, QRect& R, TListKrTDrawState) { DessinerTitrePanneau(S, R, Titre); });
  }
  FListeIP->SetNombreTris(1);
  // The cursor of the list is the reference for the sort: ConstruireListes reads it back to set
  // FTri, here and after the user sorts by another column.
  FListeIP->PlacerCurseurTri(1, CColonnesIPPanneau[0]);
  FListeIP->SurTrierColonnes = [this](TQVSkinListe*, TypeTrisChanges) { ConstruireListes(); };

  connect(FBtnRafraichir, &QAbstractButton::clicked, this, [this] { KrTSpeedButtonRafraichirClick(); });
  connect(FBtnVider, &QAbstractButton::clicked, this, [this] { QVbsSkinButtonViderListeIPSuspendues1Click(); });
  // With both vectors still empty, this leaves just the title rows and writes the labels for the
  // default level.
  ConstruireListes();
  Disposer();
}

void TFichePanneauControleSecuriteClientServeur::resizeEvent(QResizeEvent* AEvent) {
  TQVSkinFrame::resizeEvent(AEvent);
  Disposer();
}

// Only some widths follow the window; heights and tops are fixed. The first panel is 205 high and
// the second starts at 210. The list widths repeat the column widths given in the constructor plus
// 24 pixels, 94 + 240 + 54 + 68 + 24 = 480 for the addresses, so a column resized there has to be
// changed here too.
void TFichePanneauControleSecuriteClientServeur::Disposer() {
  const int W = width();
  FPanelDerniereConnexion->setGeometry(0, 0, W, 205);
  FLabelDerniereConnexion->setGeometry(5, 4, W - 110, 20);
  FBtnRafraichir->setGeometry(W - 5 - 90, 2, 90, 24);
  FLabelIPPosteConnecte->setGeometry(5, 28, 300, 18);
  FListeIP->setGeometry(5, 46, 94 + 240 + 54 + 68 + 24, 205 - 46 - 32);
  FBtnVider->setGeometry(5, 205 - 28, 190, 24);
  FPanelSaturation->setGeometry(0, 210, W, 112);
  FLabelTitreSaturation->setGeometry(5, 2, W - 10, 18);
  FLabelRappelNiveauSecurite->setGeometry(5, 20, W - 10, 18);
  FListeSaturation->setGeometry(5, 40, 220 + 55 + 24, 112 - 42);
}

void TFichePanneauControleSecuriteClientServeur::AfficherEtat(const String& AEtat) {
  FAdresses.clear();
  FSaturations.clear();
  FEtatSaturations.clear();
  FEtatIP.clear();
  FEtatPostesIdentifies.clear();
  String Reste = AEtat;
  while (!Reste.empty()) {
    // Parts are taken two by two, a name and then its value. A pair with an unknown name is read
    // and dropped, which keeps the following pairs in step, and a name that appears twice keeps
    // its last value.
    const String Nom = PartieSuivante(Reste, u"?");
    const String Valeur = PartieSuivante(Reste, u"?");
    if (Nom == u"IPPosteConnecte") FEtatIP = Valeur;
    else if (Nom == u"PosteConnecteIdentifie") FEtatPostesIdentifies = Valeur;
    else if (Nom == u"DateHeureSaturation") FEtatSaturations = Valeur;
  }
  String S = FEtatSaturations;
  while (!S.empty()) {
    const String Moment = PartieSuivante(S, u";");
    // Empty parts are skipped, but a moment that cannot be read is kept as 0, so it still takes a
    // row.
    if (!Moment.empty()) FSaturations.push_back(LireDateHeureEtat(Moment));
  }
  String A = FEtatIP;
  while (!A.empty()) {
    String Parties[6];
    // The six parts have to be taken in this order, as the fields below are told apart by position
    // alone. If the text ends early, the remaining parts are empty and the record is still added,
    // with 0 as its moment and its count.
    for (String& P : Parties) P = PartieSuivante(A, u";");
    TypePointeurAffichageIPPosteConnecte R;
    R.EnBlackListe = Parties[0] == u"En Black-Liste";
    Byte O[4] = {0, 0, 0, 0};
    TIPAddress::Parse(Parties[1], O[0], O[1], O[2], O[3]);
    R.IP_1 = O[0];
    R.IP_2 = O[1];
    R.IP_3 = O[2];
    R.IP_4 = O[3];
    R.IdentifiantMachine = Parties[2];
    R.Heure = LireDateHeureEtat(Parties[3]);
    R.NombreSuspension = LireComptePanneau(Parties[4]);
    R.PointBlackList = Parties[5];
    FAdresses.push_back(R);
  }
  // A record without machine beside one with it, for the same address: the latter alone stays.
  std::vector<TypePointeurAffichageIPPosteConnecte> Gardes;
  for (const auto& R : FAdresses) {
    // Counted over the whole of FAdresses, with the kept records going to a second vector, so the
    // outcome does not depend on which of the two records comes first.
    const auto N = std::count_if(FAdresses.begin(), FAdresses.end(), [&](const auto& X) { return CleIPPanneau(X) == CleIPPanneau(R); });
    if (!(R.IdentifiantMachine.empty() && N == 2)) Gardes.push_back(R);
  }
  FAdresses = std::move(Gardes);
  ConstruireListes();
}

void TFichePanneauControleSecuriteClientServeur::Ordonner() {
  const auto Suite = [](const TypePointeurAffichageIPPosteConnecte& R) {
    return std::tie(R.IP_1, R.IP_2, R.IP_3, R.IP_4, R.IdentifiantMachine);
  };
  // Each sort falls back on the four numbers and then the machine, so ties have a fixed order, and
  // records equal in all of these keep their previous one. The numbers compare as numbers, 9
  // before 10. An empty machine sorts before a named one, which puts the record without machine at
  // the head of its address for CelluleIP.
  std::stable_sort(FAdresses.begin(), FAdresses.end(), [&](const auto& A, const auto& B) {
    switch (FTri) {
      case 2:
        return Suite(A) < Suite(B);
      case 3:
        // Suspended addresses come first.
        if (A.EnBlackListe != B.EnBlackListe) return A.EnBlackListe;
        return Suite(A) < Suite(B);
      case 4:
        // The largest number of suspensions comes first, unlike the moments below, which run from
        // the oldest to the latest.
        if (A.NombreSuspension != B.NombreSuspension) return A.NombreSuspension > B.NombreSuspension;
        return Suite(A) < Suite(B);
      default:
        if (A.Heure != B.Heure) return A.Heure < B.Heure;
        return Suite(A) < Suite(B);
    }
  });
}

void TFichePanneauControleSecuriteClientServeur::ConstruireListes() {
  static const char16_t* const Rappels[4][2] = {
      {u"Rappel du niveau de sécurité : Désactivé", u"Dernières connexions (60 dernières minutes)"},
      {u"Rappel du niveau de sécurité : Faible (seuil de 200 connexions/seconde)", u"Dernières connexions (30 dernières minutes)"},
      {u"Rappel du niveau de sécurité : Moyen (seuil de 100 connexions/seconde)", u"Dernières connexions (30 dernières minutes)"},
      {u"Rappel du niveau de sécurité : Élevé (seuil de 50 connexions/seconde)", u"Dernières connexions (10 dernières minutes)"}};
  // The level is checked because it indexes the table: level 2 reads row 1. Any other level leaves
  // both labels as they were.
  if (FNiveauSecurite >= 1 && FNiveauSecurite <= 4) {
    FLabelRappelNiveauSecurite->setText(VersQString(Rappels[FNiveauSecurite - 1][0]));
    FLabelDerniereConnexion->setText(VersQString(Rappels[FNiveauSecurite - 1][1]));
  }
  FListeSaturation->SetRowCount(1 + static_cast<int>(FSaturations.size()));
  const QString NomTri = FListeIP->NomColonneTri(1);
  FTri = 0;
  for (int C = 0; C < 4; ++C)
    if (NomTri == CColonnesIPPanneau[C]) FTri = C + 1;
  // When the cursor is on none of the four columns, the sort goes back to the first one and the
  // cursor is moved to match, so the list and FTri agree.
  if (FTri == 0) {
    FTri = 1;
    FListeIP->PlacerCurseurTri(1, CColonnesIPPanneau[0]);
  }
  Ordonner();
  FListeIP->SetRowCount(1 + static_cast<int>(FAdresses.size()));
  // Asked for explicitly because a new sort changes the contents of the rows while their number
  // stays the same.
  FListeIP->Liste()->viewport()->update();
  FListeSaturation->Liste()->viewport()->update();
}

void TFichePanneauControleSecuriteClientServeur::Trier(Integer ATri) {
  if (ATri < 1 || ATri > 4) return;
  // The sort is set through the cursor rather than through FTri, which ConstruireListes would
  // overwrite with what the cursor says.
  FListeIP->PlacerCurseurTri(1, CColonnesIPPanneau[ATri - 1]);
  ConstruireListes();
}

Integer TFichePanneauControleSecuriteClientServeur::NombreEnregistremenIPDansListeIPPosteConnecteCourant(size_t ARang) const {
  if (ARang >= FAdresses.size()) return 0;
  const auto Cle = CleIPPanneau(FAdresses[ARang]);
  // The record counts itself, so a valid rank gives at least 1, and 0 means the rank is out of
  // range.
  return static_cast<Integer>(std::count_if(FAdresses.begin(), FAdresses.end(), [&](const auto& X) { return CleIPPanneau(X) == Cle; }));
}

TypeCelluleIPPosteConnecte TFichePanneauControleSecuriteClientServeur::CelluleIP(size_t ARang, int ACol) const {
  TypeCelluleIPPosteConnecte C;
  if (ARang >= FAdresses.size()) return C;
  const TypePointeurAffichageIPPosteConnecte& R = FAdresses[ARang];
  const QString Machine = VersQString(R.IdentifiantMachine);
  switch (ACol) {
    case 0:
      C.Texte = TexteHeurePanneau(R.Heure);
      break;
    case 1:
      // Only the address sort puts the records of one address next to each other, so only there
      // can they be shown as a group: the record without machine in bold, and the named ones
      // indented and in italics when the address has several records. In the other sorts each row
      // carries its full address.
      if (FTri != 2) {
        C.Texte = Machine.isEmpty() ? AdressePanneau(R) : AdressePanneau(R) + QStringLiteral(" - ") + Machine;
      } else if (Machine.isEmpty()) {
        C.Texte = AdressePanneau(R);
        C.Gras = true;
      } else if (NombreEnregistremenIPDansListeIPPosteConnecteCourant(ARang) == 1) {
        C.Texte = AdressePanneau(R) + QStringLiteral(" - ") + Machine;
      } else {
        C.Texte = QStringLiteral("   ") + Machine + QStringLiteral(" (") + AdressePanneau(R) + QStringLiteral(")");
        C.Italique = true;
      }
      break;
    case 2:
      if (R.EnBlackListe) {
        C.Texte = QStringLiteral("S");
        C.FondRouge = true;
        C.Centre = true;
      }
      break;
    case 3:
      // A count of 0 leaves the cell blank, so only addresses that were suspended stand out.
      if (R.NombreSuspension != 0) {
        C.Texte = QString::number(R.NombreSuspension);
        C.TexteRouge = true;
        C.Centre = true;
      }
      break;
    default:
      break;
  }
  return C;
}

void TFichePanneauControleSecuriteClientServeur::KrTSpeedButtonRafraichirClick() {
  FListeIP->hide();
  FListeSaturation->hide();
  // An empty std::function throws when called, hence the test. The lists stay hidden during the
  // call and are shown again once it returns.
  if (SurRafraichir) SurRafraichir();
  FListeIP->show();
  FListeSaturation->show();
}

void TFichePanneauControleSecuriteClientServeur::QVbsSkinButtonViderListeIPSuspendues1Click() {
  // The black list is emptied before the refresh so that the state read next can reflect it.
  // Without a server extension nothing is emptied, but the refresh still takes place.
  if (const TRef<IServeur> S = Supports<IServeur>(TSingletonDictionnaireExtensions::GetExtension(IServeur::IID)))
    S->EffacerBlacklist();
  KrTSpeedButtonRafraichirClick();
}

}  // namespace qv
