/*
 * Builds the page on which the server's security settings are edited, with FTable holding the
 * address records and the widgets holding the rest. Actualiser fetches the settings text,
 * LireParametres spreads it over the widgets and the table, and the lists then draw their rows
 * straight from the table. A user change goes the other way: a handler alters the table or a
 * widget, then Sauver has ConstruireParametres compose the whole text again and hands it to the
 * server. FSauvegardeActive stays false during a reading, so that widgets changing under it do not
 * write half-read settings back.
 */
#include "ui/screens/FicheParametreSecuriteClientServeur.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "core/config/JournalEvenements.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/serial/QVIPAddress.h"
#include "net/I_AdminParametresSecuriteClientServeur.h"
#include "services/DefinitionProtocole.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/FichePanneauControleSecuriteClientServeur.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/KrTListe.h"
#include "ui/widgets/KrTPanel.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVGroupBox.h"
#include "ui/widgets/QVPanelTitre.h"
#include "ui/widgets/QVSkinListe.h"
#include "ui/widgets/QVbsSkinCtrls.h"
#include "ui/widgets/QVbsSkinTabs.h"
#include "ui/widgets/Saisies.h"
#include "ui/widgets/TexteQt.h"

namespace qv {

namespace {

// Written at the head of the settings text and compared on reading. Changing it makes
// LireParametres refuse the texts stored with the former value.
constexpr char16_t CVersionSecurite[] = u"version 1.0";

struct TypeTextesNiveauSecurite {
  const char16_t* Titre;
  const char16_t* Identifiants;
  const char16_t* Journal;
  const char16_t* Tentatives;
};

// Indexed by level minus 1, in the order of the slider. These are display texts only: the limits
// they quote are not applied here, where just the level number is written to the settings.
const TypeTextesNiveauSecurite CTextesNiveauxSecurite[4] = {
    {u"Désactivé", u"Aucune protection des identifiants et mots de passe",
     u"Aucune journalisation de la saturation du serveur",
     u"Aucune protection contre les tentatives de saturation du serveur (dénis de service)"},
    {u"Niveau faible", u"Protection des identifiants et mot de passe des utilisateurs (1 minute de blocage après 5 essais)",
     u"Journalisation de la saturation du serveur et de la liste des dernières connexions toutes les 30 minutes",
     u"Limitation du nombre de tentatives de connexion UDP par seconde (200)"},
    {u"Niveau moyen", u"Protection des identifiants et mot de passe des utilisateurs (1 minute de blocage après 3 essais)",
     u"Journalisation de la saturation du serveur et de la liste des dernières connexions toutes les 30 minutes",
     u"Limitation du nombre de tentatives de connexion UDP par seconde (100)"},
    {u"Niveau élevé", u"Protection des identifiants et mot de passe des utilisateurs (5 minutes de blocage après 3 essais)",
     u"Journalisation de la saturation du serveur et de la liste des dernières connexions toutes les 10 minutes",
     u"Limitation du nombre de tentatives de connexion UDP par seconde (50)"}};

// The null pointer is there for its type alone, which selects the enumeration. The names are
// indexed by value, which the two conversions below rely on in both directions.
const std::vector<String>& NomsGenresSecurite() {
  return InfosEnumeration(static_cast<TypeParametreSecuriteClientServeur*>(nullptr)).Valeurs;
}

// A value past the last name gives the first name, so the text keeps a name in that place and its
// fields stay aligned.
String NomGenreSecurite(Cardinal AGenre) {
  const auto& N = NomsGenresSecurite();
  return AGenre < N.size() ? N[AGenre] : N[0];
}

// The value of a name; the error value for an unknown one.
Cardinal GenreDeNomSecurite(const String& ANom) {
  const auto& N = NomsGenresSecurite();
  // The rank found is returned as the value itself. This holds as long as the enumeration's values
  // run from 0 without gaps, in the order of its names.
  for (size_t I = 0; I < N.size(); ++I)
    if (N[I] == ANom) return static_cast<Cardinal>(I);
  return ParametreSecuriteClientServeur_Erreur;
}

// A whole number, optionally signed; none otherwise.
bool EntierDeSecurite(const String& ATexte, Integer& AValeur) {
  // The ten characters include the sign. The sum therefore stays below 10,000,000,000, which Int64
  // holds without overflow.
  if (ATexte.empty() || ATexte.size() > 10) return false;
  size_t I = ATexte[0] == u'-' || ATexte[0] == u'+' ? 1 : 0;
  // A sign alone, such as "-", is not a number. Without this test it would go through the loop
  // unread and give 0.
  if (I == ATexte.size()) return false;
  Int64 V = 0;
  for (; I < ATexte.size(); ++I) {
    if (ATexte[I] < u'0' || ATexte[I] > u'9') return false;
    V = V * 10 + (ATexte[I] - u'0');
  }
  AValeur = static_cast<Integer>(ATexte[0] == u'-' ? -V : V);
  return true;
}

// The label belongs to AParent, which deletes it, so the page keeps plain pointers to its labels.
QLabel* EtiquetteSecurite(QWidget* AParent, const char* ANom, const QString& ATexte) {
  auto* L = new QLabel(ATexte, AParent);
  L->setObjectName(QString::fromUtf8(ANom));
  return L;
}

}  // namespace

TFicheParametreSecuriteClientServeur::TFicheParametreSecuriteClientServeur(QWidget* AOwner) : TQVSkinFrame(AOwner) {
  setObjectName(QStringLiteral("TFicheParametreSecuriteClientServeur"));
  // Qt holds back the resize event of a widget not yet shown. Disposer is therefore not reached
  // through resizeEvent before the children exist, and the constructor calls it itself further
  // down.
  resize(794, 542);
  // The default entry opens the list's own cell editor and drops the key that ended it. The member
  // is public and can be replaced, for instance to supply addresses without a keyboard.
  Saisie = [](TKrTCustomAbstractList* L, int C, int R, QString& T, int N) {
    TypeToucheDeValidation Touche = tvAucune;
    return SaisirTexteDansListe(L, C, R, T, Touche, &ValiderSurRetourOuTabulation, false, false, N);
  };
  FPanelTitre = new TQVSkinPanelTitre(this);
  FPanelTitre->setObjectName(QStringLiteral("KrTPanelTitre"));
  FPanelTitre->SetCaption(u" Paramètres de sécurité");
  FPanelTitre->SetBouton(btAide, true);
  FPageControl = new TQVbsSkinPageControl(this);
  FPageControl->setObjectName(QStringLiteral("PageControlSecurite"));
  // Created without a parent: addTab below gives both tabs to the page control, which then owns
  // them.
  FOngletAdresses = new QWidget;
  FOngletAdresses->setObjectName(QStringLiteral("TabSheetTouteConnexion"));
  FOngletConnexions = new QWidget;
  FOngletConnexions->setObjectName(QStringLiteral("TabSheetVoirLesConnexions"));
  FPageControl->addTab(FOngletAdresses, QStringLiteral("Gestion des adresses"));
  FPageControl->addTab(FOngletConnexions, QStringLiteral("Voir les connexions"));

  QWidget* A = FOngletAdresses;
  FGroupBoxPrivilegiees = new TQVSkinGroupBox(A);
  FGroupBoxPrivilegiees->setObjectName(QStringLiteral("GroupBoxPrivilegiees"));
  FGroupBoxPrivilegiees->SetCaption(QStringLiteral("Privilégier des adresses"));
  FListePrivilegiees = CreerListe(FGroupBoxPrivilegiees, "KrTStringListAdressesPrivilegieesClient", 3);

  FGroupBoxControlees = new TQVSkinGroupBox(A);
  FGroupBoxControlees->setObjectName(QStringLiteral("GroupBoxAdressesControlees"));
  FGroupBoxControlees->SetCaption(QStringLiteral("Adresses contrôlées"));
  FRadioInterdiction = new TQVSkinRadioButton(FGroupBoxControlees);
  FRadioInterdiction->setObjectName(QStringLiteral("RadioButtonadresseinterdiction"));
  FRadioInterdiction->SetCaption(u"Gérer les adresses par interdiction");
  FRadioAutorisation = new TQVSkinRadioButton(FGroupBoxControlees);
  FRadioAutorisation->setObjectName(QStringLiteral("RadioButtonadresseautorisation"));
  FRadioAutorisation->SetCaption(u"Gérer les adresses par autorisation");
  // Must agree with the tag 4 (forbidden) given to the list on the next line, since
  // ChangerGenreControlees compares the radio button with that tag.
  FRadioInterdiction->SetState(cbChecked);
  FListeControlees = CreerListe(FGroupBoxControlees, "KrTStringListAdresseInterditeCLient", 4);

  FGroupBoxFiltrage = new TQVSkinCheckBoxGroupBox(A);
  FGroupBoxFiltrage->setObjectName(QStringLiteral("GroupBoxadresseveltracnet"));
  FGroupBoxFiltrage->SetCaption(QStringLiteral("Filtrage des applications"));
  FLabelNet = EtiquetteSecurite(FGroupBoxFiltrage, "LabelautoriserVeltracnet", QStringLiteral("Connecter VELTRAC.net uniquement depuis :"));
  FListeNet = CreerListe(FGroupBoxFiltrage, "KrTStringListSaisissezIPPosteNet", 6);
  FInterdireNet = new TQVSkinCheckBox(FGroupBoxFiltrage);
  FInterdireNet->setObjectName(QStringLiteral("CheckBoxVeltracNetInterdireClient"));
  FInterdireNet->SetCaption(u"Interdire ces adresses pour le client");
  FLabelRelais = EtiquetteSecurite(FGroupBoxFiltrage, "LabelautoriserRelais", QStringLiteral("Connecter le relais VELTRAC uniquement :"));
  FListeRelais = CreerListe(FGroupBoxFiltrage, "KrTStringListSaisissezIPPosteRelais", 7);
  FInterdireRelais = new TQVSkinCheckBox(FGroupBoxFiltrage);
  FInterdireRelais->setObjectName(QStringLiteral("CheckBoxRelaisInterdireClient"));
  FInterdireRelais->SetCaption(u"Interdire ces adresses pour le client");

  FGroupBoxNiveau = new TQVSkinGroupBox(A);
  FGroupBoxNiveau->setObjectName(QStringLiteral("GroupBoxNiveauSecurite"));
  FGroupBoxNiveau->SetCaption(QStringLiteral("Contrôle des adresses IP non privilégiées"));
  FSlider = new TQVbsSkinSlider(FGroupBoxNiveau);
  FSlider->setObjectName(QStringLiteral("TrackBarNiveauSecurite"));
  FSlider->setOrientation(Qt::Horizontal);
  // The same 1 to 4 as the level in the settings text. Qt brings a value outside the range back to
  // the nearest end.
  FSlider->setRange(1, 4);
  FSlider->setSingleStep(1);
  FSlider->setPageStep(1);
  static const char* const NomsTextes[4] = {"KrTPanelTexteNiveauDesactive", "KrTPanelTexteNiveauFaible",
                                            "KrTPanelTexteNiveauMoyen", "KrTPanelTexteNiveauEleve"};
  static const char16_t* const Textes[4] = {u"Désactivé", u"Faible", u"Moyen", u"Élevé"};
  for (int I = 0; I < 4; ++I) {
    FTextesNiveaux[I] = new TKrTPanel(FGroupBoxNiveau);
    FTextesNiveaux[I]->setObjectName(QString::fromUtf8(NomsTextes[I]));
    FTextesNiveaux[I]->SetCaption(VersQString(Textes[I]));
    FTextesNiveaux[I]->SetBevelOuter(TKrTPanel::bvNone);
    FTextesNiveaux[I]->SetAlignment(TKrTPanel::taCenter);
  }
  FLabelTitreNiveau = EtiquetteSecurite(FGroupBoxNiveau, "LabelTitreTexteNiveauSecurite", {});
  QFont Gras = FLabelTitreNiveau->font();
  Gras.setBold(true);
  FLabelTitreNiveau->setFont(Gras);
  FLignesNiveau[0] = EtiquetteSecurite(FGroupBoxNiveau, "LabelProtectionDesIdentifiants", {});
  FLignesNiveau[1] = EtiquetteSecurite(FGroupBoxNiveau, "LabeljournalisationSaturation", {});
  FLignesNiveau[2] = EtiquetteSecurite(FGroupBoxNiveau, "LabelLimitationDuNombreDeTentative", {});
  for (QLabel* L : FLignesNiveau) L->setWordWrap(true);

  FPanneau = new TFichePanneauControleSecuriteClientServeur(FOngletConnexions);
  FPanneau->SurRafraichir = [this] { AfficherEtatPanneau(); };

  // Until the settings are read: the level of a server that never stored any.
  FSlider->setValue(3);
  // Called directly because valueChanged is not connected yet. It ends in Sauver, which writes
  // nothing while FSauvegardeActive is false but does touch the filter controls and the lists, so
  // they must exist by now.
  ChangerLeNiveauDeSecurite(3);
  connect(FSlider, &QSlider::valueChanged, this, [this](int V) { ChangerLeNiveauDeSecurite(V); });
  FGroupBoxFiltrage->SetOnCBClick([this](QWidget*) { SurCheckBoxClick(); });
  for (TQVCustomCBRB* C : std::initializer_list<TQVCustomCBRB*>{FInterdireNet, FInterdireRelais, FRadioInterdiction, FRadioAutorisation})
    C->OnClick = [this](QWidget*) { SurModificationCheckBox(); };
  connect(FPageControl, &QTabWidget::currentChanged, this, [this](int I) { ChoisirOnglet(I); });

  // Either reference can be null. Without the settings the controls stay disabled and nothing is
  // written; without the server it counts as inactive.
  FParametres = Supports<IAdminParametresSecuriteClientServeur>(
      TSingletonDictionnaireExtensions::GetExtension(IAdminParametresSecuriteClientServeur::IID));
  FServeur = Supports<IServeur>(TSingletonDictionnaireExtensions::GetExtension(IServeur::IID));
  Disposer();
  Actualiser();
  FPanelTitre->SetIdentifiantAide(u"MFicheParametresSecurite");
}

TFicheParametreSecuriteClientServeur::~TFicheParametreSecuriteClientServeur() = default;

// The former sources are dropped and the page is read again at once, so the table and the controls
// no longer show what came from them.
void TFicheParametreSecuriteClientServeur::SetInterfaces(TRef<IAdminParametresSecuriteClientServeur> AParametres,
                                                         TRef<IServeur> AServeur) {
  FParametres = std::move(AParametres);
  FServeur = std::move(AServeur);
  Actualiser();
}

// The tag is the list's only link with the data: Plages picks the records of FTable whose kind
// equals it. The list stores no addresses of its own, its cells being painted by the callbacks
// given here.
TQVSkinListe* TFicheParametreSecuriteClientServeur::CreerListe(QWidget* AParent, const char* ANom, int ATag) {
  auto* L = new TQVSkinListe(AParent);
  L->setObjectName(QString::fromUtf8(ANom));
  L->setProperty("Tag", ATag);
  L->SetFixedCols(0);
  // Row 0 carries the headings "De" and "A", row 1 is the entry row, and the ranges start at row
  // 2.
  L->SetFixedRows(2);
  L->SetScrollBars(ssVertical);
  L->SetKrTOptions(AvecCreation | AvecSuppression);
  for (int C = 0; C < 2; ++C) {
    L->AjouterColonne(
        C == 0 ? QStringLiteral("ColIp1") : QStringLiteral("ColIp2"), 100, {},
        [this, L](TKrTStringList*, int ACol, int ARow, TypeToucheDeValidation&, bool& AContinuer) {
          AContinuer = false;
          // Only the entry row opens an entry. An existing range is not edited in place: it is
          // deleted and entered again.
          if (ARow == 1) SaisirPlage(L, ACol);
        },
        [this, L](TKrTStringList* S, int ACol, int ARow, QRect& R, TListKrTDrawState) {
          // Read again from the table for each cell painted, so a repaint is enough to show a
          // change. Row 2 minus the two fixed rows gives rank 0, the first range.
          const auto Plages = this->Plages(L);
          const int Rang = ARow - S->FixedRows();
          // The fixed rows give a negative rank. The upper bound covers a paint that comes after
          // the table has shrunk but before ReconstruireListes has set the new row count.
          if (Rang < 0 || Rang >= static_cast<int>(Plages.size())) return;
          QPainter& P = *S->Canvas();
          QFont F = P.font();
          F.setBold(true);
          P.setFont(F);
          P.setPen(CouleurPlages(L));
          const auto& E = Plages[static_cast<size_t>(Rang)];
          EcrireTexteAvecMarges(P, R, 2, 2, VersQString(ACol == 0 ? E.IP1 : E.IP2), DT_LEFT | DT_SINGLELINE);
        },
        [this](TKrTStringList* S, int ACol, int ARow, QRect& R, TListKrTDrawState) {
          // While the last address is being typed in column 1, the first one is in no record yet.
          // It is drawn from FPremiereAdresse so that the user still sees it.
          if (ARow == 1 && ACol == 0 && S->EnEdition) EcrireTexteAvecMarges(*S->Canvas(), R, 2, 2, VersQString(FPremiereAdresse), DT_LEFT);
        },
        [](TKrTStringList* S, int ACol, int ARow, QRect& R, TListKrTDrawState) {
          if (ARow != 0) return;
          QPainter& P = *S->Canvas();
          QFont F = P.font();
          F.setBold(true);
          P.setFont(F);
          EcrireTexteCentreEnRelief(P, R, ACol == 0 ? QStringLiteral("De") : QStringLiteral("A"), true);
        });
  }
  L->SurCreation = [this](TQVSkinListe*) {
    // No record is added here: a range enters the table through the entry row, in SaisirPlage.
    Sauver(false);
    return false;
  };
  L->SurSuppression = [this](TQVSkinListe* AListe) {
    // The rank counts from 1, as SupprimerPlage expects, and a rank outside the list is ignored
    // there.
    const Cardinal Rang = AListe->Liste()->LigneSelectionnee(1);
    SupprimerPlage(AListe, static_cast<int>(Rang));
  };
  return L;
}

void TFicheParametreSecuriteClientServeur::resizeEvent(QResizeEvent* AEvent) {
  TQVSkinFrame::resizeEvent(AEvent);
  Disposer();
}

void TFicheParametreSecuriteClientServeur::Disposer() {
  const int W = width(), H = height();
  FPanelTitre->setGeometry(0, 0, W, 28);
  FPageControl->setGeometry(0, 30, W, H - 30);
  // Three columns of range lists over the level's band.
  const int Colonne = (W - 20) / 3;
  // Shared by the three groups and by the level's band, which starts 10 pixels below this height.
  // The inner offsets of the filter group are fixed for 262 and need adjusting along with it.
  const int HautGroupes = 262;
  FGroupBoxPrivilegiees->setGeometry(5, 5, Colonne - 5, HautGroupes);
  FListePrivilegiees->setGeometry(10, 22, Colonne - 25, HautGroupes - 32);
  FGroupBoxControlees->setGeometry(5 + Colonne, 5, Colonne - 5, HautGroupes);
  FRadioInterdiction->setGeometry(10, 20, Colonne - 25, 18);
  FRadioAutorisation->setGeometry(10, 40, Colonne - 25, 18);
  FListeControlees->setGeometry(10, 62, Colonne - 25, HautGroupes - 72);
  // The last column takes what the division left over. With W = 794, Colonne is 258, so this group
  // starts at 521 and is 263 wide, against 253 for the two others.
  FGroupBoxFiltrage->setGeometry(5 + 2 * Colonne, 5, W - 15 - 2 * Colonne, HautGroupes);
  const int Lf = FGroupBoxFiltrage->width();
  FLabelNet->setGeometry(10, 20, Lf - 20, 16);
  FListeNet->setGeometry(10, 37, Lf - 20, 82);
  FInterdireNet->setGeometry(10, 120, Lf - 20, 18);
  FLabelRelais->setGeometry(10, 140, Lf - 20, 16);
  FListeRelais->setGeometry(10, 157, Lf - 20, 82);
  FInterdireRelais->setGeometry(10, 240, Lf - 20, 18);
  FGroupBoxNiveau->setGeometry(5, HautGroupes + 10, W - 20, 170);
  FSlider->setGeometry(30, 26, 330, 24);
  for (int I = 0; I < 4; ++I) FTextesNiveaux[I]->setGeometry(15 + I * 95, 54, 90, 20);
  FLabelTitreNiveau->setGeometry(410, 20, W - 450, 18);
  for (int I = 0; I < 3; ++I) FLignesNiveau[I]->setGeometry(410, 42 + I * 40, W - 450, 38);
  // A tab that has no size yet gives an empty rectangle, hence the estimate from the page's own
  // size. ChoisirOnglet sets the geometry again when the tab is shown.
  FPanneau->setGeometry(FOngletConnexions->rect().isEmpty() ? QRect(0, 0, W - 4, H - 60) : FOngletConnexions->rect());
}

int TFicheParametreSecuriteClientServeur::Niveau() const { return FSlider->value(); }

TQVSkinListe* TFicheParametreSecuriteClientServeur::ListeDeGenre(Cardinal AGenre) const {
  // Goes by the kind asked for and not by the current tags, so both controlled kinds find their
  // list whichever management is chosen. Other kinds give null, which callers must expect.
  switch (AGenre) {
    case ParametreSecuriteClientServeur_AdresseControlee:
    case ParametreSecuriteClientServeur_AdresseInderdite:
      return FListeControlees;
    case ParametreSecuriteClientServeur_AdressePrivilegiee:
      return FListePrivilegiees;
    case ParametreSecuriteClientServeur_AdresseServeurHttp:
      return FListeNet;
    case ParametreSecuriteClientServeur_AdresseRelais:
      return FListeRelais;
    default:
      return nullptr;
  }
}

// Returns copies, in table order. A position in the result is therefore not a position in FTable,
// and changing a returned record leaves the table as it was.
std::vector<TypeEnregistrementParametreSecuriteClientServeur> TFicheParametreSecuriteClientServeur::Plages(
    const TQVSkinListe* AListe) const {
  std::vector<TypeEnregistrementParametreSecuriteClientServeur> R;
  if (!AListe) return R;
  const Cardinal Genre = AListe->property("Tag").toUInt();
  // The test on the restriction keeps out the records that stand for the "Interdire ces adresses
  // pour le client" boxes. They have the kind of a list but no addresses, and would show as blank
  // rows.
  for (const auto& E : FTable)
    if (E.TypeAdresse == Genre && E.Interdiction == ParametreSecuriteClientServeur_Aucune) R.push_back(E);
  return R;
}

QColor TFicheParametreSecuriteClientServeur::CouleurPlages(const TQVSkinListe* AListe) const {
  const Cardinal Genre = AListe ? AListe->property("Tag").toUInt() : 0;
  const QColor Vert(0, 128, 0), Bleu(0, 0, 255), Rouge(255, 0, 0), Gris(128, 128, 128);
  switch (Genre) {
    case ParametreSecuriteClientServeur_AdresseControlee:
      return Vert;
    case ParametreSecuriteClientServeur_AdressePrivilegiee:
      return Bleu;
    case ParametreSecuriteClientServeur_AdresseInderdite:
      return Rouge;
    default:
      // The web front end and relay lists: green while the applications filter is on, grey while
      // it is off. Their ranges stay in the table and in the settings text either way.
      return FGroupBoxFiltrage->CBChecked() ? Vert : Gris;
  }
}

String TFicheParametreSecuriteClientServeur::ConstruireParametres() const {
  // For level 3, with management by interdiction and no filter, this gives "version
  // 1.0;NiveauSecurite:3;BOOLEAN:GererParInterdiction:1;BOOLEAN:FiltrageDesApplications:0;". The
  // version must come first, as the reading stops at once without it.
  String R = String(CVersionSecurite) + u";NiveauSecurite:" + IntToStr(Niveau()) + u";BOOLEAN:GererParInterdiction:" +
             (FRadioInterdiction->Checked() ? u"1" : u"0") + u";BOOLEAN:FiltrageDesApplications:" +
             (FGroupBoxFiltrage->CBChecked() ? u"1" : u"0") + u";";
  std::vector<TypeEnregistrementParametreSecuriteClientServeur> Ordre = FTable;
  // Groups the ranges by kind. The sort must be stable to keep the order of entry within a kind,
  // and it works on a copy so that the table keeps its own order.
  std::stable_sort(Ordre.begin(), Ordre.end(), [](const auto& A, const auto& B) { return A.TypeAdresse < B.TypeAdresse; });
  const auto Item = [](const String& A, const String& B, Cardinal G, Cardinal I) {
    return u"IP:" + A + u":" + B + u":" + NomGenreSecurite(G) + u":" + NomGenreSecurite(I) + u";";
  };
  // Records without addresses are left out because the boxes decide on them below. A checked box
  // read earlier also left its record in the table: writing that one too would double the item,
  // and would keep it after the box was unchecked.
  for (const auto& E : Ordre)
    if (!E.IP1.empty() && !E.IP2.empty()) R += Item(E.IP1, E.IP2, E.TypeAdresse, E.Interdiction);
  if (FInterdireNet->Checked())
    R += Item({}, {}, ParametreSecuriteClientServeur_AdresseServeurHttp, ParametreSecuriteClientServeur_AdresseClient);
  if (FInterdireRelais->Checked())
    R += Item({}, {}, ParametreSecuriteClientServeur_AdresseRelais, ParametreSecuriteClientServeur_AdresseClient);
  // The extra ";" makes an empty item, on which LireParametres ends its loop.
  return R + u";";
}

void TFicheParametreSecuriteClientServeur::LireParametres(const String& AParametres) {
  // The text names these boxes only when they are checked, so no item would ever uncheck them. The
  // level, the radio buttons and the filter keep their present state when the text lacks their
  // item.
  FInterdireNet->SetState(cbUnchecked);
  FInterdireRelais->SetState(cbUnchecked);
  // Emptied first: a range deleted elsewhere must not stay.
  FTable.clear();
  String Reste = AParametres;
  // Another version, or an empty text, ends here with an empty table and both boxes unchecked.
  if (PartieSuivante(Reste, u";") != CVersionSecurite) return;
  while (!Reste.empty()) {
    String Item = PartieSuivante(Reste, u";");
    if (Item.empty()) break;
    const String Genre = PartieSuivante(Item, u":");
    if (Genre == u"BOOLEAN") {
      const String Nom = PartieSuivante(Item, u":");
      // Item now holds what follows the second ":". Only "1" turns the filter on or selects
      // interdiction; another value counts as 0.
      if (Nom == u"FiltrageDesApplications") FGroupBoxFiltrage->SetCBChecked(Item == u"1");
      else if (Nom == u"GererParInterdiction") (Item == u"1" ? FRadioInterdiction : FRadioAutorisation)->SetChecked(true);
    } else if (Genre == u"IP") {
      TypeEnregistrementParametreSecuriteClientServeur E;
      E.IP1 = PartieSuivante(Item, u":");
      E.IP2 = PartieSuivante(Item, u":");
      // An unknown name gives the error value. Such a record enters the table, but no list shows
      // it.
      E.TypeAdresse = GenreDeNomSecurite(PartieSuivante(Item, u":"));
      E.Interdiction = GenreDeNomSecurite(PartieSuivante(Item, u":"));
      // A record equal in its four fields is kept once. SupprimerPlage erases a single match, so a
      // twin would make the range seem to survive its deletion.
      if (std::find(FTable.begin(), FTable.end(), E) == FTable.end()) FTable.push_back(E);
      if (E.IP1.empty() && E.IP2.empty() && E.Interdiction == ParametreSecuriteClientServeur_AdresseClient) {
        if (E.TypeAdresse == ParametreSecuriteClientServeur_AdresseServeurHttp) FInterdireNet->SetState(cbChecked);
        if (E.TypeAdresse == ParametreSecuriteClientServeur_AdresseRelais) FInterdireRelais->SetState(cbChecked);
      }
    } else if (Genre == u"NiveauSecurite") {
      Integer N = 0;
      if (EntierDeSecurite(Item, N)) {
        FSlider->setValue(N);
        // setValue signals nothing when the value is unchanged, hence the direct call. The level
        // is read back from the slider, which has brought it into its range: 9 becomes 4.
        ChangerLeNiveauDeSecurite(FSlider->value());
      } else {
        AjouterEvenementSiPublie(String(CATEGORIE_SECURITE), Texte(SPrioriteAnomalie), u"Paramètres de sécurité",
                                 u"NiveauSecurite n'est pas un nombre entier : " + Item, 1);
      }
    }
  }
}

void TFicheParametreSecuriteClientServeur::ReconstruireListes() {
  for (TQVSkinListe* L : {FListePrivilegiees, FListeControlees, FListeNet, FListeRelais}) L->hide();
  // A first address still waiting for its last one is forgotten, so a half-entered range does not
  // outlive a rebuild.
  FPremiereAdresse.clear();
  for (TQVSkinListe* L : {FListePrivilegiees, FListeControlees, FListeNet, FListeRelais}) {
    // Setting the row count is all the filling there is, since the cells are painted from the
    // table: three ranges give five rows.
    L->SetRowCount(L->FixedRows() + static_cast<int>(Plages(L).size()));
    // The rows may now stand for other ranges, and a selection kept by row number could lead to
    // deleting the wrong one.
    L->Liste()->ViderSelection();
    L->Liste()->viewport()->update();
  }
  for (TQVSkinListe* L : {FListePrivilegiees, FListeControlees, FListeNet, FListeRelais}) L->show();
}

void TFicheParametreSecuriteClientServeur::MettreAJourFiltrage() {
  const bool Actif = FServeur && FServeur->EstActif();
  const bool Filtre = FGroupBoxFiltrage->CBChecked() && !Actif;
  for (QWidget* W : std::initializer_list<QWidget*>{FListeNet, FListeRelais, FLabelNet, FLabelRelais, FInterdireNet, FInterdireRelais})
    W->setEnabled(Filtre);
  // Overwrites the tag without touching the table. When the user has changed the management,
  // ChangerGenreControlees must have run before, as it learns the former kind from this tag.
  FListeControlees->setProperty("Tag", FRadioInterdiction->Checked() ? ParametreSecuriteClientServeur_AdresseInderdite
                                                                     : ParametreSecuriteClientServeur_AdresseControlee);
  for (TQVSkinListe* L : {FListeNet, FListeRelais, FListeControlees}) L->Liste()->viewport()->update();
}

void TFicheParametreSecuriteClientServeur::ChangerGenreControlees() {
  // The ranges of the controlled list follow the management chosen: forbidden or authorised.
  const Cardinal Ancien = FListeControlees->property("Tag").toUInt();
  const Cardinal Nouveau = FRadioInterdiction->Checked() ? ParametreSecuriteClientServeur_AdresseInderdite
                                                         : ParametreSecuriteClientServeur_AdresseControlee;
  if (Ancien == Nouveau) return;
  // Going from interdiction to authorisation turns the records of kind 4 into kind 2. Those
  // already of the new kind stay as they are and appear in the same list.
  for (auto& E : FTable)
    if (E.TypeAdresse == Ancien && E.Interdiction == ParametreSecuriteClientServeur_Aucune) E.TypeAdresse = Nouveau;
  FListeControlees->setProperty("Tag", Nouveau);
}

// The control panel of the second tab is not among them, so Actualiser does not disable it while
// the server is active.
std::vector<QWidget*> TFicheParametreSecuriteClientServeur::ControlesDeReglage() const {
  std::vector<QWidget*> R = {FSlider,         FGroupBoxPrivilegiees, FGroupBoxControlees, FGroupBoxFiltrage,
                             FGroupBoxNiveau, FRadioInterdiction,    FRadioAutorisation,  FInterdireNet,
                             FInterdireRelais, FListePrivilegiees,   FListeControlees,    FListeNet,
                             FListeRelais};
  for (TKrTCustomPanel* P : FTextesNiveaux) R.push_back(P);
  R.push_back(FLabelTitreNiveau);
  for (QLabel* L : FLignesNiveau) R.push_back(L);
  return R;
}

void TFicheParametreSecuriteClientServeur::Actualiser() {
  // Reading moves the slider, whose signal leads to Sauver. With saving on, a text half read would
  // be written back and ranges could change kind.
  FSauvegardeActive = false;
  if (FParametres) {
    String Texte;
    try {
      Texte = FParametres->GetParametres();
    } catch (const Exception&) {
      JournaliserExceptionIgnoree(u"TFicheParametreSecuriteClientServeur.Actualiser");
    }
    LireParametres(Texte);
  }
  ReconstruireListes();
  FSauvegardeActive = static_cast<bool>(FParametres);
  const bool Actif = FServeur && FServeur->EstActif();
  // Must come before MettreAJourFiltrage, which then disables the filter's contents again when the
  // filter is off. In the other order they would end up enabled.
  for (QWidget* W : ControlesDeReglage()) W->setEnabled(!Actif && FParametres);
  MettreAJourFiltrage();
}

void TFicheParametreSecuriteClientServeur::Sauver(bool AReconstruire) {
  // Before the text is composed, so that it carries the new kind, and before MettreAJourFiltrage,
  // which overwrites the tag. Skipped during a reading, when the kinds come from the text.
  if (FSauvegardeActive) ChangerGenreControlees();
  if (FSauvegardeActive && FParametres && !(FServeur && FServeur->EstActif())) {
    try {
      FParametres->SetParametres(ConstruireParametres());
    } catch (const Exception& E) {
      AfficherMessage(true, E.Message(), u"", GBM_Information, BM_Valider);
    }
  }
  MettreAJourFiltrage();
  if (AReconstruire) ReconstruireListes();
}

// Level 3 takes index 2: "Moyen" turns bold and the texts of "Niveau moyen" appear. The level
// written by the final Sauver is the slider's and not ANiveau, so a caller moves the slider first.
void TFicheParametreSecuriteClientServeur::ChangerLeNiveauDeSecurite(int ANiveau) {
  const int N = std::clamp(ANiveau, 1, 4);
  for (int I = 0; I < 4; ++I) {
    QFont F = FTextesNiveaux[I]->font();
    F.setBold(I == N - 1);
    FTextesNiveaux[I]->setFont(F);
  }
  QPalette P = FTextesNiveaux[0]->palette();
  // Red marks level 1 alone, where protection is disabled. Black has to be set explicitly for the
  // others, or the red would remain after leaving level 1.
  P.setColor(QPalette::WindowText, N == 1 ? QColor(255, 0, 0) : QColor(0, 0, 0));
  FTextesNiveaux[0]->setPalette(P);
  FTextesNiveaux[0]->update();
  const TypeTextesNiveauSecurite& T = CTextesNiveauxSecurite[N - 1];
  FLabelTitreNiveau->setText(VersQString(T.Titre));
  FLignesNiveau[0]->setText(QStringLiteral("- ") + VersQString(T.Identifiants));
  FLignesNiveau[1]->setText(QStringLiteral("- ") + VersQString(T.Journal));
  FLignesNiveau[2]->setText(QStringLiteral("- ") + VersQString(T.Tentatives));
  Sauver(false);
}

// The lists are rebuilt as well, because their colours depend on the filter.
void TFicheParametreSecuriteClientServeur::SurCheckBoxClick() { Sauver(true); }

// Rebuilds too: a change of management gives the controlled list another kind, and so possibly
// another number of rows.
void TFicheParametreSecuriteClientServeur::SurModificationCheckBox() { Sauver(true); }

void TFicheParametreSecuriteClientServeur::SaisirPlage(TQVSkinListe* AListe, int ACol) {
  if (!AListe || !Saisie || !AListe->isEnabled()) return;
  TKrTStringList* L = AListe->Liste();
  // Runs once for each address: a valid first address moves on to column 1, and a valid last one
  // records the range and returns.
  for (int Col = ACol;;) {
    // The last address starts from the first, so confirming it unchanged enters a range of a
    // single address.
    QString Texte = Col == 0 ? QString() : VersQString(FPremiereAdresse);
    L->EnEdition = true;
    const bool Valide = Saisie(L, Col, 1, Texte, 15);
    L->EnEdition = false;
    // Leaving without confirming records nothing but keeps a first address already accepted, so
    // the entry can be resumed from column 1.
    if (!Valide) return;
    String Adresse;
    if (TIPAddress::TryParse(DepuisQString(Texte.left(15)), Adresse) || Adresse.empty()) {
      AfficherMessage(true, u"Adresse invalide", u"", GBM_Information, BM_Valider);
      // After a refused address the pair starts again from the first column.
      FPremiereAdresse.clear();
      L->viewport()->update();
      return;
    }
    if (Col == 0) {
      FPremiereAdresse = Adresse;
      L->viewport()->update();
      Col = 1;
      continue;
    }
    // Reached when the entry was started in column 1 with no first address waiting; the address
    // typed is dropped.
    if (FPremiereAdresse.empty()) return;
    TypeEnregistrementParametreSecuriteClientServeur E;
    E.IP1 = FPremiereAdresse;
    E.IP2 = Adresse;
    E.TypeAdresse = AListe->property("Tag").toUInt();
    E.Interdiction = ParametreSecuriteClientServeur_Aucune;
    if (std::find(FTable.begin(), FTable.end(), E) == FTable.end()) FTable.push_back(E);
    FPremiereAdresse.clear();
    // The lists are rebuilt here, which is why Sauver is told not to do it again.
    ReconstruireListes();
    Sauver(false);
    return;
  }
}

void TFicheParametreSecuriteClientServeur::SupprimerPlage(TQVSkinListe* AListe, int ARang) {
  const auto P = Plages(AListe);
  if (ARang < 1 || ARang > static_cast<int>(P.size())) return;
  // Looked up by value, because the rank counts only this list's records. If FTable holds kinds 3,
  // 6, 3, rank 2 of the privileged list is the third record of the table.
  const auto It = std::find(FTable.begin(), FTable.end(), P[static_cast<size_t>(ARang - 1)]);
  if (It != FTable.end()) FTable.erase(It);
  AListe->Liste()->ViderSelection();
  ReconstruireListes();
  Sauver(false);
}

// Runs when the second tab is shown and again whenever the panel asks for a refresh. Without the
// settings, or when the call fails, the panel receives an empty state.
void TFicheParametreSecuriteClientServeur::AfficherEtatPanneau() {
  String Etat;
  if (FParametres) {
    try {
      Etat = FParametres->GetEtatSurveillance();
    } catch (const Exception&) {
      JournaliserExceptionIgnoree(u"TFicheParametreSecuriteClientServeur.AfficherEtatPanneau");
    }
  }
  FPanneau->SetNiveauSecurite(Niveau());
  FPanneau->AfficherEtat(Etat);
}

void TFicheParametreSecuriteClientServeur::ChoisirOnglet(int AIndex) {
  // setCurrentIndex signals currentChanged, which calls this method again with the index now
  // current. The rest is done in that second call, hence the return.
  if (FPageControl->currentIndex() != AIndex) {
    FPageControl->setCurrentIndex(AIndex);
    return;
  }
  const bool Connexions = AIndex == 1;
  FGroupBoxNiveau->setVisible(!Connexions);
  if (TQVFlatBoutonImage* B = FPanelTitre->BoutonTitre(btAide)) B->setVisible(!Connexions);
  if (Connexions) {
    FPanneau->setGeometry(FOngletConnexions->rect());
    AfficherEtatPanneau();
  }
}

}  // namespace qv
