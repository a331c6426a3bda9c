/*
 * Lets an administrator manage the groups and users of the users' base, in one list for
 * modification (tag 1) and one for consultation (tag 2), beside a panel with the selected group's
 * rights. Tables are read directly, but changes go through services. After a change to a user or
 * group, the display tables are rebuilt, their rows copied into FLignes, and the row found again
 * by kind and number. Both lists feed one shared selection, on which the rights panel depends. A
 * smaller dialog chooses the file from which users are imported.
 */
#include "ui/screens/EcnAdmin.h"

#include <QCursor>
#include <QEventLoop>
#include <QFileDialog>
#include <QFile>
#include <QHideEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>

#include <set>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "core/config/OptionsCommunProduits.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/serial/FluxSerialisable.h"
#include "admin/served/AdminPublication.h"
#include "program/AdministrationServeur.h"
#include "services/DefinitionProtocole.h"
#include "tables/PublishSubscribe.h"
#include "ui/controls/GestionSkin.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/FicheModale.h"
#include "ui/widgets/ImagesProgramme.h"
#include "ui/widgets/KrTListe.h"
#include "ui/widgets/KrTPanel.h"
#include "ui/widgets/PanelNombreAvecFleches.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVGroupBox.h"
#include "ui/widgets/QVSkinListe.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "ui/widgets/Saisies.h"
#include "ui/widgets/TexteQt.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/I_GestionNetBaseUtilisateurs.h"
#include "users/NetBaseUtilisateurs.h"
#include "users/ServicesUTI.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {

namespace {

// Stored as the login and the name of a user just created, until real ones are typed. Cells and
// editors show it as an empty text.
constexpr char16_t CSansNom[] = u"<SANSNOM>";
// The password column's mark of a password set: the same whatever its length.
constexpr char16_t CMarqueMotDePasse[] = u"********";

// Null as soon as one link of the chain is missing, so the callers need just one test.
TListeProxiesServicesInvocables* ListeProxiesAdmin() {
  const TRef<IGestionNetBaseUtilisateurs> Gestion = GetGestionNetBaseUtilisateurs();
  TNetBaseUtilisateurs* NetBase = Gestion ? Gestion->GetNetBase() : nullptr;
  return NetBase ? NetBase->GetListeProxies() : nullptr;
}

// Runs AAppel with the service; False when there is none or anything raises.
template <class I, class F>
bool AppelServiceAdmin(TRef<I> (*AGetter)(const TListeProxiesServicesInvocables*), F&& AAppel) {
  // AAppel does not run when the list or the service is missing. An exception gives the same
  // False, so a caller cannot tell a refusal by the service from its absence.
  try {
    TListeProxiesServicesInvocables* L = ListeProxiesAdmin();
    if (!L) return false;
    const TRef<I> S = AGetter(L);
    if (!S) return false;
    AAppel(*S);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

String GuillemetsAdmin(const String& ATexte) { return u"'" + ATexte + u"'"; }

Integer QuestionAdmin(const String& ATexte) {
  return AfficherMessage(true, ATexte, u"", GBM_Confirmation, BM_Oui | BM_Non);
}

void InformationAdmin(const String& ATexte) { AfficherMessage(true, ATexte, u"", GBM_Information, BM_Valider); }

// Both conditions are needed: outside a developer build the option has no effect.
bool MotDePasseCourtPermisAdmin() {
  return CConstructionDeveloppeur && OptionsCommunProduitsCourantes.autoriser_motdepasseadminvide;
}

// Returned by reference so that OuvrirAdministrationUtilisateurs can set the pointer and clear it
// again. It does not own the screen.
TFicheAdministrationUtilisateurs*& FicheAdminCourante() {
  static TFicheAdministrationUtilisateurs* F = nullptr;
  return F;
}

TKrTPanel* PanelTitreAdmin(QWidget* AParent, const char* ANom, const QString& ACaption) {
  auto* P = new TKrTPanel(AParent);
  P->setObjectName(QString::fromUtf8(ANom));
  P->SetCaption(ACaption);
  P->SetAlignment(TKrTPanel::taLeftJustify);
  QFont F = P->font();
  F.setBold(true);
  P->setFont(F);
  return P;
}

QLabel* EtiquetteAdmin(QWidget* AParent, const char* ANom, const QString& ATexte, bool AGras) {
  auto* L = new QLabel(ATexte, AParent);
  L->setObjectName(QString::fromUtf8(ANom));
  L->setWordWrap(true);
  if (AGras) {
    QFont F = L->font();
    F.setBold(true);
    L->setFont(F);
  }
  return L;
}

}  // namespace

// ---- Users-base helpers ----------------------------------------------------------------------

bool CreerGroupeUtilisateurs(const String& ANom, TypeGenreAutorisation AGenre, const TBytes& ADroits,
                             Cardinal& ANumero) {
  // The service writes the new number into ANumero through the captured reference, so the number
  // counts only when the result is True.
  return AppelServiceAdmin(&GetServiceGroupeUtilisateurs,
                      [&](IServiceGroupeUtilisateurs& S) { S.Creer(AGenre, ANom, ADroits, ANumero); });
}

bool RenommerGroupeUtilisateurs(Cardinal AGroupe, const String& ANom) {
  return AppelServiceAdmin(&GetServiceGroupeUtilisateurs, [&](IServiceGroupeUtilisateurs& S) { S.ModifierNom(AGroupe, ANom); });
}

// False does not always mean a failure: it is also the answer when the group already has AGenre,
// and for a group with administration rights, which is left unchanged.
bool ModifierAutorisationsGroupe(Cardinal AGroupe, TypeGenreAutorisation AGenre) {
  TXiGroupeUtilisateurs* Groupes = GetTableGroupesUtilisateurs();
  TypeGroupeUtilisateurs G;
  if (!Groupes || !Groupes->LireSiExiste(AGroupe, G) || G.Autorisations == AGenre || G.Autorisations == GA_Admin)
    return false;
  return AppelServiceAdmin(&GetServiceGroupeUtilisateurs,
                      [&](IServiceGroupeUtilisateurs& S) { S.ModifierAutorisations(AGroupe, AGenre); });
}

bool SupprimerGroupeUtilisateurs(Cardinal AGroupe, bool AAvecUtilisateurs) {
  try {
    // The users are collected before the group is deleted, because they are found through its
    // assignments. The set keeps a user with several assignments in the group from being deleted
    // twice.
    std::set<Cardinal> Utilisateurs;
    if (AAvecUtilisateurs) {
      TXiAffectationUtilisateur* Affectations = GetTableAffectationsUtilisateurs();
      TXiUtilisateur* Table = GetTableUtilisateurs();
      if (Affectations && Table)
        for (Cardinal A : Affectations->AffectationsDeGroupe(AGroupe)) {
          const Cardinal U = Affectations->Lire(A).NumeroUtilisateur;
          // A user who may not be deleted is left out here and so outlives the group.
          if (Table->EstSupprimable(U)) Utilisateurs.insert(U);
        }
    }
    TListeProxiesServicesInvocables* L = ListeProxiesAdmin();
    if (!L) return false;
    GetServiceGroupeUtilisateurs(L)->Supprimer(AGroupe);
    // The group goes first and its users after it, in separate calls. An exception in this loop
    // gives False although the group is already deleted.
    for (Cardinal U : Utilisateurs) GetServiceUtilisateur(L)->Supprimer(U);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

// Keeps one assignment for each pair of profile and user: none found creates it, another group
// changes it, and the same group needs no call yet still gives True.
bool AffecterUtilisateurAuGroupe(Cardinal AUtilisateur, Cardinal AGroupe, Cardinal AProfil) {
  return AppelServiceAdmin(&GetServiceAffectationUtilisateur, [&](IServiceAffectationUtilisateur& S) {
    TXiAffectationUtilisateur* Affectations = GetTableAffectationsUtilisateurs();
    TypeAffectationUtilisateur A;
    const Cardinal Numero = Affectations ? Affectations->ChercherAffectation(AProfil, AUtilisateur, A) : 0;
    if (Numero == 0) {
      Cardinal Cree = 0;
      S.Creer(AProfil, AUtilisateur, AGroupe, Cree);
    } else if (A.NumeroGroupeUtilisateurs != AGroupe) {
      S.ModifierGroupe(Numero, AGroupe);
    }
  });
}

bool CreerUtilisateur(const String& ANom, const TypeLoginCrypte& ALogin, TypeGenreUtilisateur AGenre, Cardinal& ANumero) {
  return AppelServiceAdmin(&GetServiceUtilisateur, [&](IServiceUtilisateur& S) { S.Creer(ANom, ALogin, AGenre, ANumero); });
}

bool RenommerUtilisateur(Cardinal AUtilisateur, const String& ANom) {
  return AppelServiceAdmin(&GetServiceUtilisateur, [&](IServiceUtilisateur& S) { S.ModifierNom(AUtilisateur, ANom); });
}

bool ModifierLoginUtilisateur(Cardinal AUtilisateur, const TypeLoginCrypte& ALogin) {
  return AppelServiceAdmin(&GetServiceUtilisateur, [&](IServiceUtilisateur& S) { S.ModifierLogin(AUtilisateur, ALogin); });
}

// AForce overrides the user's own MDPModifiable mark, but not the need for the user to exist.
bool ModifierMotDePasseUtilisateur(Cardinal AUtilisateur, const TypeMotDePasseCrypte& AMotDePasse, bool AForce) {
  TXiUtilisateur* Table = GetTableUtilisateurs();
  TypeUtilisateur U;
  if (!Table || !Table->LireSiExiste(AUtilisateur, U) || !(AForce || U.MDPModifiable)) return false;
  return AppelServiceAdmin(&GetServiceUtilisateur,
                      [&](IServiceUtilisateur& S) { S.ModifierMotDePasse(AUtilisateur, AMotDePasse); });
}

bool SupprimerUtilisateur(Cardinal AUtilisateur) {
  return AppelServiceAdmin(&GetServiceUtilisateur, [&](IServiceUtilisateur& S) { S.Supprimer(AUtilisateur); });
}

// Counts of zero leave no line. For 1, 0, 3, 0 the text is "1 groupe d'utilisateurs a été
// récupéré.", a line break, then "3 utilisateurs ont été récupérés."; four zeros give the fixed
// sentence instead.
String MessageRecuperationUtilisateurs(Integer AGroupesCrees, Integer AGroupesModifies, Integer AUtilisateursCrees,
                                       Integer AUtilisateursModifies) {
  if (AGroupesCrees == 0 && AGroupesModifies == 0 && AUtilisateursCrees == 0 && AUtilisateursModifies == 0)
    return u"Les utilisateurs déjà existants ont été mis à jour. Aucun nouvel utilisateur n'a été récupéré.";
  const auto Ligne = [](Integer N, const char16_t* AUn, const char16_t* APlusieurs) {
    return N == 0 ? String() : IntToStr(N) + u" " + (N == 1 ? AUn : APlusieurs);
  };
  // Every line but the first comes with its line break, even when nothing stands before it.
  const auto Suite = [&](Integer N, const char16_t* AUn, const char16_t* APlusieurs) {
    return N == 0 ? String() : u"\r\n" + Ligne(N, AUn, APlusieurs);
  };
  return Ligne(AGroupesCrees, u"groupe d'utilisateurs a été récupéré.", u"groupes d'utilisateurs ont été récupérés.") +
         Suite(AGroupesModifies, u"groupe d'utilisateurs a été modifié.", u"groupes d'utilisateurs ont été modifiés.") +
         Suite(AUtilisateursCrees, u"utilisateur a été récupéré.", u"utilisateurs ont été récupérés.") +
         Suite(AUtilisateursModifies, u"utilisateur a été modifié.", u"utilisateurs ont été modifiés.");
}

// ---- The screen ------------------------------------------------------------------------------

TFicheAdministrationUtilisateurs::TFicheAdministrationUtilisateurs(QWidget* AParent) : TQVSkinFormArrondie(AParent) {
  SetCaption(u"Administration des utilisateurs de VELTRAC");
  SetAide(false);
  SetMaximiser(false);
  SetConfiguration(false);
  SetClientWidth(796);
  SetClientHeight(588);
  // The editor is a replaceable function, which Saisir calls for each input. This default opens
  // the list's own editor and masks the input when AMotDePasse is set.
  Saisie = [](TKrTCustomAbstractList* L, int C, int R, QString& T, int N, bool AMotDePasse) {
    TypeToucheDeValidation Touche = tvAucune;
    return AMotDePasse ? SaisirMotDePasseDansListe(L, C, R, T, Touche, nullptr, false, N)
                       : SaisirTexteDansListe(L, C, R, T, Touche, nullptr, false, false, N);
  };
  // The order matters: the lists must exist before they are filled, and RemplirListe reads the
  // display tables made by ConstruireTablesAffichage.
  ConstruireControles();
  ConstruireTablesAffichage();
  RemplirListe(1);
  GererSelection(1);
  RemplirListe(2);
  GererSelection(2);
  Disposer();
  // GererSelection(2) has just left GA_Consult here. Going back to GA_Modif makes the first
  // selection in the consultation list count as a change of kind, which selects its first
  // category.
  FGenreAffiche = GA_Modif;
  // Subscribing comes last, so that a notification finds the screen complete.
  Abonner(true);
}

TFicheAdministrationUtilisateurs::~TFicheAdministrationUtilisateurs() {
  // Unsubscribing comes first, because the callback uses this object and the display tables freed
  // next.
  Abonner(false);
  LibererTablesAffichage();
}

// Asking for the state already held does nothing. FAbonne changes only once a publisher is found,
// so an attempt without a server can be repeated later.
void TFicheAdministrationUtilisateurs::Abonner(bool AAbonner) {
  if (AAbonner == FAbonne) return;
  const TRef<IServeur> Serveur = Supports<IServeur>(TSingletonDictionnaireExtensions::GetExtension(IServeur::IID));
  TPublisherServeur* P = Serveur ? Serveur->GetPublisherServeur() : nullptr;
  if (!P) return;
  FAbonne = AAbonner;
  P->AbonnerOuDesabonner(AAbonner, {TPublisherServeur::EvenementServeur(ES_OnChangementsBasesUtilisateurs)},
                         TypeCallbackNotification(CleIdentite, this, [this](TPublisher*, const TStringDynArray&, void*) {
                           SurChangementsBasesUtilisateurs();
                         }));
}

void TFicheAdministrationUtilisateurs::ConstruireControles() {
  QWidget* C = Client();
  FPanelGroupes = new QWidget(C);
  FPanelGroupes->setObjectName(QStringLiteral("PanelGroupes"));
  // Both group panels are built by the same code. Tag is captured in each handler and tells it
  // which list it serves, 1 for modification and 2 for consultation; positions are left to
  // Disposer.
  for (int Tag : {1, 2}) {
    auto* P = new QWidget(FPanelGroupes);
    P->setObjectName(Tag == 1 ? QStringLiteral("PanelGroupesModif") : QStringLiteral("PanelGroupesConsult"));
    TKrTPanel* Titre = PanelTitreAdmin(P, Tag == 1 ? "PanelTitreModif" : "PanelTitreConsult",
                                  Tag == 1 ? QStringLiteral(" Modification") : QStringLiteral(" Consultation"));
    auto* Btn = new TQVbsSkinButton(Titre);
    Btn->setObjectName(Tag == 1 ? QStringLiteral("BtnGroupesModif") : QStringLiteral("BtnGroupesConsult"));
    Btn->SetCaption(u"Créer un groupe");
    Btn->setProperty("Tag", Tag);
    connect(Btn, &QAbstractButton::clicked, this, [this, Tag] { BtnCreerGroupesClick(Tag); });
    auto* L = new TQVSkinListe(P);
    L->setObjectName(Tag == 1 ? QStringLiteral("ListeGroupesModif") : QStringLiteral("ListeGroupesConsult"));
    L->setProperty("Tag", Tag);
    L->SetFixedCols(0);
    L->SetFixedRows(1);
    L->SetScrollBars(ssVertical);
    L->SetKrTOptions(AvecSuppression | AvecModification);
    const auto Titres = [](TKrTStringList* S, int ACol, int, QRect& R, TListKrTDrawState) {
      QPainter& Pe = *S->Canvas();
      QFont F = Pe.font();
      F.setBold(true);
      Pe.setFont(F);
      static const char16_t* const T[] = {u"Identifiant", u"Nom", u"MDP"};
      // The column is clamped so that it cannot index outside the three titles.
      EcrireTexteCentreEnRelief(Pe, R, VersQString(T[std::clamp(ACol, 0, 2)]), true);
    };
    const auto Cellule = [this, Tag](TKrTStringList* S, int ACol, int ARow, QRect& R, TListKrTDrawState AEtat) {
      // Turns a row of the list into a rank in FLignes: with one fixed row, row 1 gives rank 1.
      const int Rang = ARow - S->FixedRows() + 1;
      const auto& Lignes = this->Lignes(Tag);
      // RemplirListe replaces the rows before it sets the row count, so a row number may briefly
      // have no entry behind it.
      if (Rang < 1 || Rang > static_cast<int>(Lignes.size())) return;
      QPainter& Pe = *S->Canvas();
      const TypeAffichageUtilisateur& Ligne = Lignes[Rang - 1];
      QFont F = Pe.font();
      if (Ligne.GenreR2 == Grp) {
        // A selected group row keeps the list's selection colour instead of the group tint.
        if (!(AEtat & gdSelected)) Pe.fillRect(R, QColor(0xE6, 0xEE, 0xF6));
        // On a group row this column holds the add image in place of text: a click there creates a
        // user in the group. Without the skin image the cell stays empty.
        if (ACol == ColCode) {
          const TRef<IGestionSkin> Skin = GetGestionSkin();
          if (TBitmap32* B = Skin ? Skin->GetImage(u"+AjoutItem", 0) : nullptr) {
            const QImage I = ImageTransparente(VersQImage(*B));
            Pe.drawImage(R.left() + 2, R.top() + (R.height() - I.height()) / 2, I);
          }
          return;
        }
        F.setBold(true);
        Pe.setFont(F);
        Pe.setPen(Qt::black);
        EcrireTexteDansRectangle(Pe, R.adjusted(2, 0, -2, 0), TexteCellule(Tag, Rang, ACol), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        return;
      }
      F.setItalic(true);
      Pe.setFont(F);
      EcrireTexteAvecMarges(Pe, R, 2, 2, TexteCellule(Tag, Rang, ACol), DT_LEFT);
    };
    const auto Edition = [this, Tag](TKrTStringList* S, int ACol, int ARow, TypeToucheDeValidation&, bool& AContinuer) {
      // The list is told not to go on with its own editing, since EditerCellule runs the whole
      // input itself.
      AContinuer = false;
      EditerCellule(Tag, ARow - S->FixedRows() + 1, ACol);
    };
    L->AjouterColonne(QStringLiteral("ColCode"), 80, QStringLiteral("Identifiant de connexion"), Edition, Cellule, {}, Titres);
    L->AjouterColonne(QStringLiteral("ColNom"), Tag == 1 ? 145 : 150, {}, Edition, Cellule, {}, Titres);
    L->AjouterColonne(QStringLiteral("ColMdp"), 55, QStringLiteral("Mot de passe"), Edition, Cellule, {}, Titres);
    L->SurSelection = [this, Tag](TQVSkinListe*) { GererSelection(Tag); };
    // A row dragged away ends here, and the point of release decides. Outside both lists Cible is
    // 0, which asks for a deletion; over a list it is that list's tag, which asks for a move.
    L->SurSuppression = [this, Tag](TQVSkinListe* AListe) {
      const Cardinal Rang = AListe->Liste()->LigneSelectionnee(1);
      int RangCible = 0;
      const int Cible = ListeSousPoint(QCursor::pos(), RangCible);
      DeposerLigne(Tag, static_cast<int>(Rang), Cible, RangCible);
    };
    L->SurAccederInfoFantome = [this, Tag](TQVSkinListe* AListe, int, int) {
      return TexteFantome(Tag, static_cast<int>(AListe->Liste()->LigneSelectionnee(1)));
    };
    L->SurAccederCouleursFantome = [this](TQVSkinListe*, QColor& AFond, QColor& AForme) {
      int Rang = 0;
      CouleursFantome(ListeSousPoint(QCursor::pos(), Rang) != 0, AFond, AForme);
    };
    // A release in the first column while no user row is selected adds a user, as a double click.
    L->Liste()->viewport()->installEventFilter(this);
    (Tag == 1 ? FListeGroupesModif : FListeGroupesConsult) = L;
    (Tag == 1 ? FPanelGroupesModif : FPanelGroupesConsult) = P;
    (Tag == 1 ? FPanelTitreModif : FPanelTitreConsult) = Titre;
    (Tag == 1 ? FBtnGroupesModif : FBtnGroupesConsult) = Btn;
  }

  FPanelAutorisations = new QWidget(C);
  FPanelAutorisations->setObjectName(QStringLiteral("PanelAutorisations"));
  FPanelTitreAutorisations = PanelTitreAdmin(FPanelAutorisations, "PanelTitreAutorisations", {});
  FLabelInformations = EtiquetteAdmin(FPanelAutorisations, "LabelInformations", {}, false);
  FListeCategories = new TQVSkinListe(FPanelAutorisations);
  FListeCategories->setObjectName(QStringLiteral("ListeCategories"));
  FListeCategories->SetFixedCols(0);
  FListeCategories->SetFixedRows(1);
  FListeCategories->SetScrollBars(ssVertical);
  FListeCategories->Liste()->Editable = false;
  FListeCategories->AjouterColonne(
      QStringLiteral("1"), 100, {}, {},
      [this](TKrTStringList* S, int, int ARow, QRect& R, TListKrTDrawState) {
        // Ranks count from 0 here, as GetElement expects, and not from 1 as in the two group
        // lists.
        const int Rang = ARow - S->FixedRows();
        const auto& L = FGestion.ListeCategories();
        if (Rang < 0 || Rang >= L.Count()) return;
        EcrireTexteAvecMarges(*S->Canvas(), R, 2, 2, VersQString(TListeCategorieAutorisation::GetLibelle(L.GetElement(Rang))),
                              DT_LEFT);
      },
      {},
      [](TKrTStringList* S, int, int, QRect& R, TListKrTDrawState) {
        QPainter& Pe = *S->Canvas();
        QFont F = Pe.font();
        F.setBold(true);
        Pe.setFont(F);
        EcrireTexteCentreEnRelief(Pe, R, QStringLiteral("Catégories"), true);
      });
  FListeCategories->SurSelection = [this](TQVSkinListe*) { AfficherCategorie(); };
  FGBDroits = new TQVSkinGroupBox(FPanelAutorisations);
  FGBDroits->setObjectName(QStringLiteral("GBDroits"));
  FDefilementDroits = new QScrollArea(FGBDroits);
  FDefilementDroits->setFrameShape(QFrame::NoFrame);
  // The scroll area does not size its content, so FPanelDroits has to be resized by the code that
  // lays out or fills it.
  FDefilementDroits->setWidgetResizable(false);
  FPanelDroits = new QWidget;
  FPanelDroits->setObjectName(QStringLiteral("PanelDroits"));
  // The scroll area takes ownership of the panel, which was created without a parent for that
  // reason.
  FDefilementDroits->setWidget(FPanelDroits);

  FPanelMessage = new QWidget(C);
  FPanelMessage->setObjectName(QStringLiteral("PanelMessage"));
  const char16_t* const Paragraphes[4][2] = {
      {u"Les utilisateurs en  « Modification »",
       u"Ces utilisateurs peuvent réaliser des saisies selon les autorisations cochées dans les différentes catégories."},
      {u"Les utilisateurs en  « Consultation »",
       u"Ces utilisateurs ne pourront que consulter les informations selon les autorisations cochées dans les "
       u"différentes catégories."},
      {u"Les enseignants",
       u"Leur accès est toujours possible dès lors qu'ils existent dans la base de données. Leurs droits sont gérés à "
       u"travers des profils d'autorisation. Pour y accéder, connectez-vous à la base de données en « SPR » et "
       u"choisissez Ressources > Professeurs > Profils d'autorisation."},
      {u"Les utilisateurs « Vie scolaire »",
       u"Les utilisateurs doivent être saisis dans la base de données. Pour cela,  connectez-vous à la base de données "
       u"en « SPR » dans l'onglet  Ressources > Personnels de l'établissement. L'affichage « Profils d'autorisation » "
       u"permet de gérer les droits de ces utilisateurs."}};
  // Each block takes 95 pixels: a title of 18 at Y and a text of 60 at Y + 20. The four titles
  // therefore stand at 10, 105, 200 and 295.
  int Y = 10;
  for (int I = 0; I < 4; ++I) {
    const std::string N = std::to_string(I + 1);
    QLabel* T = EtiquetteAdmin(FPanelMessage, ("Label" + N + "Titre").c_str(), VersQString(Paragraphes[I][0]), true);
    QLabel* L = EtiquetteAdmin(FPanelMessage, ("Label" + N).c_str(), VersQString(Paragraphes[I][1]), false);
    T->setGeometry(10, Y, 440, 18);
    L->setGeometry(10, Y + 20, 440, 60);
    Y += 95;
  }

  FPanelBoutons = new QWidget(C);
  FPanelBoutons->setObjectName(QStringLiteral("PanelBoutons"));
  FBtnRecupere = new TQVbsSkinButton(FPanelBoutons);
  FBtnRecupere->setObjectName(QStringLiteral("BtnRecupere"));
  FBtnRecupere->SetCaption(u"Récupérer les utilisateurs");
  FBtnFermer = new TQVbsSkinButton(FPanelBoutons);
  FBtnFermer->setObjectName(QStringLiteral("BtnFermer"));
  FBtnFermer->SetCaption(u"Fermer");
  connect(FBtnRecupere, &QAbstractButton::clicked, this, [this] { BtnRecupereClick(); });
  connect(FBtnFermer, &QAbstractButton::clicked, this, [this] {
    // The result is set before hide(), because hideEvent ends the modal wait with it.
    FResultat = mrCancel;
    hide();
  });
}

// For a client area of 796 by 588, the buttons start at 548 and the groups get a height of 528:
// 352 for modification and 166 for consultation, with 10 between them. The right side starts at
// 320 and is 466 wide.
void TFicheAdministrationUtilisateurs::Disposer() {
  const QWidget* C = Client();
  const int W = C->width(), H = C->height();
  FPanelBoutons->setGeometry(0, H - 40, W, 40);
  FBtnFermer->setGeometry(W - 95, 7, 85, 26);
  FBtnRecupere->setGeometry(W - 280, 7, 175, 26);
  const int HauteurGroupes = FPanelBoutons->y() - 10 - 10;
  FPanelGroupes->setGeometry(10, 10, 300, HauteurGroupes);
  const int HModif = HauteurGroupes * 2 / 3;
  FPanelGroupesModif->setGeometry(0, 0, 300, HModif);
  FPanelGroupesConsult->setGeometry(0, HModif + 10, 300, HauteurGroupes - HModif - 10);
  for (int Tag : {1, 2}) {
    QWidget* P = Tag == 1 ? FPanelGroupesModif : FPanelGroupesConsult;
    TKrTPanel* T = Tag == 1 ? FPanelTitreModif : FPanelTitreConsult;
    T->setGeometry(0, 0, P->width(), 26);
    BtnGroupes(Tag)->setGeometry(P->width() - 110, 2, 106, 22);
    ListeGroupes(Tag)->setGeometry(0, T->height() + 2, P->width(), P->height() - T->height() - 2);
  }
  // In Qt, right() is the last pixel inside the rectangle, hence the + 1 before the margin: 309 +
  // 1 + 10 = 320.
  const QRect Droite(FPanelGroupes->geometry().right() + 1 + 10, 10, W - (FPanelGroupes->geometry().right() + 1 + 10) - 10,
                     HauteurGroupes);
  FPanelAutorisations->setGeometry(Droite);
  // The message lies exactly over the place of the rights; ActualiserPanelDroits shows one of the
  // two at a time.
  FPanelMessage->setGeometry(Droite);
  DisposerAutorisations();
}

void TFicheAdministrationUtilisateurs::DisposerAutorisations() {
  const int W = FPanelAutorisations->width(), H = FPanelAutorisations->height();
  FPanelTitreAutorisations->setGeometry(0, 0, W, 26);
  FLabelInformations->setGeometry(5, 30, W - 10, 32);
  // With the label at 30 and 32 high, bottom() is 61, so what follows starts at 67.
  const int Haut = FLabelInformations->geometry().bottom() + 1 + 5;
  const int LargeurListe = FListeCategories->LargeurTotale();
  FListeCategories->setGeometry(0, Haut, LargeurListe, H - Haut);
  // isHidden() tells whether the list itself was hidden, which holds even before the form is on
  // screen; isVisible() would be False for everything then.
  const int Gauche = FListeCategories->isHidden() ? 0 : LargeurListe + 5;
  FGBDroits->setGeometry(Gauche, Haut, W - Gauche, H - Haut);
  FDefilementDroits->setGeometry(6, 18, FGBDroits->width() - 12, FGBDroits->height() - 24);
  FPanelDroits->resize(FDefilementDroits->width() - 18, std::max(FPanelDroits->height(), 10));
}

// Copies the rows by value, so FLignes still holds the old ones when the display tables are
// rebuilt. The selection is lost, so callers select a row again or call GererSelection to bring
// the right side into line.
void TFicheAdministrationUtilisateurs::RemplirListe(int ATag) {
  auto& Lignes = FLignes[ATag == 2 ? 1 : 0];
  Lignes.clear();
  if (TXiAffichageUtilisateur* T = TableAffichageDeListe(ATag))
    for (Cardinal N : T->IndexAffichage->ListeNumeros()) Lignes.push_back(T->Lire(N));
  TQVSkinListe* L = ListeGroupes(ATag);
  L->Liste()->ViderSelection();
  L->SetRowCount(L->FixedRows() + static_cast<int>(Lignes.size()));
  L->Liste()->viewport()->update();
}

// The kind is compared along with the number, as a group and a user may have the same one. The
// rank counts from 1, and 0 means absent.
int TFicheAdministrationUtilisateurs::RangDe(int ATag, TypeGenreAdministre AGenre, Cardinal ANumero) const {
  const auto& L = Lignes(ATag);
  for (size_t I = 0; I < L.size(); ++I)
    if (L[I].GenreR2 == AGenre && L[I].NumeroR2 == ANumero) return static_cast<int>(I) + 1;
  return 0;
}

// FLignes holds only kinds and numbers; the texts are read from the tables at each call. An entry
// deleted in the meantime gives an empty text.
QString TFicheAdministrationUtilisateurs::TexteCellule(int ATag, int ARang, int ACol) const {
  const auto& L = Lignes(ATag);
  if (ARang < 1 || ARang > static_cast<int>(L.size())) return {};
  const TypeAffichageUtilisateur& Ligne = L[ARang - 1];
  if (Ligne.GenreR2 == Grp) {
    TXiGroupeUtilisateurs* G = GetTableGroupesUtilisateurs();
    TypeGroupeUtilisateurs Groupe;
    return ACol == ColNom && G && G->LireSiExiste(Ligne.NumeroR2, Groupe) ? VersQString(Groupe.Nom) : QString();
  }
  TXiUtilisateur* T = GetTableUtilisateurs();
  TypeUtilisateur U;
  if (!T || !T->LireSiExiste(Ligne.NumeroR2, U)) return {};
  const auto SansNom = [](const String& S) { return S == CSansNom ? QString() : VersQString(S); };
  switch (ACol) {
    case ColCode:
      return SansNom(U.LoginUtilisateur.GetValeur());
    case ColNom:
      return SansNom(U.NomUtilisateur);
    case ColMdp:
      // Only whether a password is set shows, never its length.
      return U.MotDePasse.GetValeur().empty() ? QString() : VersQString(CMarqueMotDePasse);
    default:
      return {};
  }
}

// A rank outside the list, such as the 0 of a failed RangDe, leaves no row selected, and
// GererSelection then updates the right side for an empty selection.
void TFicheAdministrationUtilisateurs::SelectionnerLigne(int ATag, int ARang) {
  TKrTStringList* L = ListeGroupes(ATag)->Liste();
  L->ViderSelection();
  if (ARang >= 1 && ARang <= static_cast<int>(Lignes(ATag).size())) L->AjouterLigneSelection(static_cast<Cardinal>(ARang));
  GererSelection(ATag);
}

// Translates the selected row into the three shared fields. A user's row also sets
// FGroupeSelectionne, to the user's group, which is why the rights shown are the group's in both
// cases.
void TFicheAdministrationUtilisateurs::GererSelection(int ATag) {
  TKrTStringList* L = ListeGroupes(ATag)->Liste();
  const auto& Lignes = this->Lignes(ATag);
  const Cardinal Rang = L->NombreLignesSelectionnees() > 0 ? L->LigneSelectionnee(1) : 0;
  if (Rang >= 1 && Rang <= Lignes.size()) {
    const TypeAffichageUtilisateur& Ligne = Lignes[Rang - 1];
    FGroupeSelectionne = Ligne.NumeroGroupe;
    FEstUtilisateur = Ligne.GenreR2 == User;
    FUtilisateurSelectionne = FEstUtilisateur ? Ligne.NumeroR2 : 0;
  } else {
    FGroupeSelectionne = FUtilisateurSelectionne = 0;
    FEstUtilisateur = false;
  }
  if (ATag == 1) {
    TXiGroupeUtilisateurs* G = GetTableGroupesUtilisateurs();
    FLabelInformations->setText(G && FGroupeSelectionne != 0 && FGroupeSelectionne == G->NumeroGroupeAdministration()
                                    ? QStringLiteral("Les autorisations de ce groupe ne sont pas modifiables.")
                                    : QStringLiteral("Définissez les autorisations des utilisateurs de ce groupe en "
                                                     "cochant les options correspondantes :"));
  }
  TKrTStringList* Autre = ListeGroupes(ATag == 1 ? 2 : 1)->Liste();
  // The other list is cleared only when a row is selected here, so a call for a list without
  // selection leaves the other's highlighted row alone.
  if (Rang >= 1) {
    Autre->ViderSelection();
    Autre->viewport()->update();
  }
  // This order is needed: the categories build their controls with the old FDroits, then
  // ActualiserPanelDroits loads the group's rights and passes them to those controls.
  PreparerCategories(ATag == 1 ? GA_Modif : GA_Consult);
  ActualiserPanelDroits();
  if (ATag == 1) DisposerAutorisations();
}

void TFicheAdministrationUtilisateurs::PreparerCategories(TypeGenreAutorisation AGenre) {
  FGestion.Init(AGenre, FGroupeSelectionne);
  const int N = FGestion.ListeCategories().Count();
  FListeCategories->SetRowCount(FListeCategories->FixedRows() + N);
  // Modification goes back to the first category at each selection. Consultation does so only when
  // coming from modification, and otherwise keeps the category being looked at.
  if (AGenre != FGenreAffiche || AGenre == GA_Modif) {
    FListeCategories->Liste()->ViderSelection();
    if (N > 0) FListeCategories->Liste()->AjouterLigneSelection(1);
    FListeCategories->Liste()->viewport()->update();
  } else if (FListeCategories->Liste()->NombreLignesSelectionnees() == 0 && N > 0) {
    FListeCategories->Liste()->AjouterLigneSelection(1);
  }
  FGenreAffiche = AGenre;
  // With a single category, or none, there is nothing to choose: the list is hidden and the rights
  // take the full width.
  const bool Visible = N > 1;
  // True when the visibility is about to switch: wanted visible while hidden, or the reverse. It
  // must be read before setVisible.
  const bool Change = Visible == FListeCategories->isHidden();
  FListeCategories->setVisible(Visible);
  if (!Visible || Change) {
    const int Gauche = Visible ? FListeCategories->width() + 5 : 0;
    FGBDroits->setGeometry(Gauche, FGBDroits->y(), FPanelAutorisations->width() - Gauche, FGBDroits->height());
  }
  if (N > 0) AfficherCategorie();
}

void TFicheAdministrationUtilisateurs::SelectionnerCategorie(int ARang) {
  FListeCategories->Liste()->ViderSelection();
  FListeCategories->Liste()->AjouterLigneSelection(static_cast<Cardinal>(ARang));
  AfficherCategorie();
}

// Rebuilds the rights' controls for the selected category, or for the first one when none is
// selected.
void TFicheAdministrationUtilisateurs::AfficherCategorie() {
  const auto& L = FGestion.ListeCategories();
  if (L.Count() == 0) return;
  const Cardinal Rang = FListeCategories->Liste()->NombreLignesSelectionnees() > 0 ? FListeCategories->Liste()->LigneSelectionnee(1) : 1;
  if (Rang < 1 || static_cast<Integer>(Rang) > L.Count()) return;
  TXiGroupeUtilisateurs* G = GetTableGroupesUtilisateurs();
  const bool GroupeAdmin = G && FGroupeSelectionne != 0 && FGroupeSelectionne == G->NumeroGroupeAdministration();
  // On a user's row the rights are read only, so the label sends the operator to the group.
  if (FEstUtilisateur && !GroupeAdmin)
    FLabelInformations->setText(QStringLiteral("Sélectionnez le groupe de cet utilisateur pour modifier ses autorisations"));
  // The box stays hidden while its controls are replaced, so that no partly built state shows.
  FGBDroits->hide();
  FPanelDroits->resize(FDefilementDroits->width() - 18, FPanelDroits->height());
  // The list's ranks count from 1 and GetElement's from 0. The controls can be changed only for a
  // group's own row, and not for the administration group.
  FGestion.InitCategorie(L.GetElement(static_cast<Integer>(Rang) - 1), FDroits, FPanelDroits, !FEstUtilisateur && !GroupeAdmin,
                         [this](QObject* ASender) { SBClick(ASender); });
  FGBDroits->show();
}

void TFicheAdministrationUtilisateurs::ActualiserPanelDroits() {
  // Starting from blank rights keeps those of the previous group from remaining when no group is
  // selected or the group no longer exists.
  FDroits = TypeDroitsFonctionnels();
  TXiGroupeUtilisateurs* G = GetTableGroupesUtilisateurs();
  TypeGroupeUtilisateurs Groupe;
  if (G && FGroupeSelectionne != 0 && G->LireSiExiste(FGroupeSelectionne, Groupe)) {
    FPanelAutorisations->show();
    if (FEstUtilisateur) {
      TXiUtilisateur* T = GetTableUtilisateurs();
      TypeUtilisateur U;
      if (T && T->LireSiExiste(FUtilisateurSelectionne, U))
        FPanelTitreAutorisations->SetCaption(QStringLiteral("  Autorisations de l'utilisateur ") +
                                             VersQString(U.LoginUtilisateur.GetValeur()));
    } else {
      FPanelTitreAutorisations->SetCaption(QStringLiteral("  Autorisations du groupe ") + VersQString(Groupe.Nom));
    }
    // The rights always come from the group, even when the row is a user's; only the title and the
    // editable flag differ.
    FDroits = LireDroitsFonctionnelsGroupe(FGroupeSelectionne);
    FGestion.ActualiserDroitsFonctionnels(!FEstUtilisateur && !G->EstGroupeAdmin(FGroupeSelectionne), FDroits);
  } else {
    FPanelAutorisations->hide();
  }
  FPanelMessage->setVisible(FPanelAutorisations->isHidden());
}

// The control's name says which right it changes: two letters for the kind, "SB" for a check box
// or "UP" for a number, then the key. "SBXyz" changes the right "Xyz", so renaming a control
// breaks its link; any other name is ignored.
void TFicheAdministrationUtilisateurs::SBClick(QObject* ASender) {
  if (!ASender) return;
  const QString Nom = ASender->objectName();
  TypeValeurDroit Valeur;
  if (auto* SB = dynamic_cast<TQVCustomCheckBox*>(ASender); SB && Nom.startsWith(QStringLiteral("SB"))) {
    Valeur = SB->Checked();
  } else if (auto* UP = dynamic_cast<QSpinBox*>(ASender); UP && Nom.startsWith(QStringLiteral("UP"))) {
    // A negative value is raised to 0 first, since the conversion to an unsigned type would make
    // it a huge number.
    Valeur = static_cast<Cardinal>(std::max(0, UP->value()));
  } else {
    return;
  }
  const String Cle = DepuisQString(Nom.mid(2));
  if (!FGestion.MettreAJourDroitsFonctionnels(Cle, Valeur, FDroits)) return;
  TXiGroupeUtilisateurs* G = GetTableGroupesUtilisateurs();
  // Rights are written for a group's own row only, and never for the administration group.
  if (!FEstUtilisateur && FGroupeSelectionne != 0 && G && FGroupeSelectionne != G->NumeroGroupeAdministration())
    ModifierDroitsFonctionnelsGroupe(FGroupeSelectionne, FDroits);
  // Reads the rights again from the base, so the controls show what is stored and not what was
  // clicked.
  ActualiserPanelDroits();
}

// Looks in the list given first and then in the other, because a group whose authorisation changed
// has moved with its users. When neither has it, ATag is used with rank 0, which leaves nothing
// selected.
void TFicheAdministrationUtilisateurs::Reselectionner(int ATag, TypeGenreAdministre AGenre, Cardinal ANumero) {
  ConstruireTablesAffichage();
  RemplirListe(1);
  RemplirListe(2);
  int Tag = ATag;
  int Rang = RangDe(Tag, AGenre, ANumero);
  if (Rang == 0) {
    Tag = ATag == 1 ? 2 : 1;
    Rang = RangDe(Tag, AGenre, ANumero);
  }
  if (Rang == 0) Tag = ATag;
  SelectionnerLigne(Tag, Rang);
}

void TFicheAdministrationUtilisateurs::ToutReconstruire() {
  ConstruireTablesAffichage();
  for (int Tag : {1, 2}) {
    // The selected row kept by its group or user when it is still there.
    const auto& L = Lignes(Tag);
    TKrTStringList* S = ListeGroupes(Tag)->Liste();
    const Cardinal Rang = S->NombreLignesSelectionnees() > 0 ? S->LigneSelectionnee(1) : 0;
    const bool Garde = Rang >= 1 && Rang <= L.size();
    // A copy is needed: L refers to the vector that RemplirListe is about to refill.
    const TypeAffichageUtilisateur Ligne = Garde ? L[Rang - 1] : TypeAffichageUtilisateur();
    RemplirListe(Tag);
    if (Garde) {
      // The row is sought in its own list only; if it has moved to the other one, the selection is
      // dropped.
      const int Nouveau = RangDe(Tag, Ligne.GenreR2, Ligne.NumeroR2);
      if (Nouveau > 0) S->AjouterLigneSelection(static_cast<Cardinal>(Nouveau));
    }
  }
  // One call, for the list that holds the selection, is enough to set the shared fields. Without
  // any selection the modification list is used.
  GererSelection(ListeGroupes(2)->Liste()->NombreLignesSelectionnees() > 0 ? 2 : 1);
}

void TFicheAdministrationUtilisateurs::SurChangementsBasesUtilisateurs() {
  // While a new user is being typed in, a rebuild would refill the list under the open editor. The
  // changes then show at the next Reselectionner, which rebuilds everything.
  if (!isVisible() || FCreationUtilisateur) return;
  ToutReconstruire();
}

// A group found in neither list also gives 1.
int TFicheAdministrationUtilisateurs::TagDeGroupe(Cardinal AGroupe) const {
  return RangDe(2, Grp, AGroupe) > 0 ? 2 : 1;
}

// Opens the editor on the cell of a rank (with one fixed row, rank 1 is row 1) and returns whether
// the input was validated. ATexte carries the initial text in and the typed text out.
bool TFicheAdministrationUtilisateurs::Saisir(int ATag, int ARang, int ACol, QString& ATexte, int ALongueurMax,
                                              bool AMotDePasse) {
  if (!Saisie) return false;
  TKrTStringList* L = ListeGroupes(ATag)->Liste();
  // The close button does not cancel the screen while an editor is open.
  const bool Annulation = FBtnFermer->isEnabled();
  FBtnFermer->setEnabled(false);
  const bool Valide = Saisie(L, ACol, L->FixedRows() + ARang - 1, ATexte, ALongueurMax, AMotDePasse);
  // The button gets back the state it had, which may have been disabled, and is not simply
  // enabled.
  FBtnFermer->setEnabled(Annulation);
  // Keeps the limit even when a replacement for Saisie ignores the length it was given.
  if (ATexte.size() > ALongueurMax) ATexte.truncate(ALongueurMax);
  return Valide;
}

void TFicheAdministrationUtilisateurs::EditerCellule(int ATag, int ARang, int ACol) {
  const auto& L = Lignes(ATag);
  if (ARang < 1 || ARang > static_cast<int>(L.size())) return;
  // Copied because the editors below refill the lists, which would invalidate a reference into
  // FLignes.
  const TypeAffichageUtilisateur Ligne = L[ARang - 1];
  if (Ligne.GenreR2 == Grp) {
    // On a group's row the first column creates a user, the name column renames the group, and the
    // password column does nothing.
    if (ACol == ColCode) AjouterUtilisateur(ATag, Ligne.NumeroR2);
    else if (ACol == ColNom) EditerNomGroupe(ATag, Ligne.NumeroR2);
    return;
  }
  if (ACol == ColCode) EditerLogin(ATag, Ligne.NumeroR2);
  else if (ACol == ColNom) EditerNom(ATag, Ligne.NumeroR2);
  else if (ACol == ColMdp) EditerMotDePasse(ATag, Ligne.NumeroR2);
}

// The user is created first under a placeholder and given to the group, so that there is a row to
// edit. FCreationUtilisateur then makes the login, name and password editors follow one another.
void TFicheAdministrationUtilisateurs::AjouterUtilisateur(int ATag, Cardinal AGroupe) {
  TypeLoginCrypte Login;
  Login.SetValeur(CSansNom);
  Cardinal Numero = 0;
  if (!SyncCreerUtilisateur(CSansNom, Login, Numero)) return;
  SyncAffecterUtilisateurAuProfilUtilPourPrfSrv(Numero, AGroupe);
  Reselectionner(ATag, User, Numero);
  // Must be set before EditerLogin, which reads it both to delete the user on a cancel and to go
  // on to the name.
  FCreationUtilisateur = true;
  EditerLogin(ATag, Numero);
}

void TFicheAdministrationUtilisateurs::EditerLogin(int ATag, Cardinal AUtilisateur) {
  TXiUtilisateur* T = GetTableUtilisateurs();
  TypeUtilisateur U;
  if (!T || !T->LireSiExiste(AUtilisateur, U)) return;
  if (T->EstSuperviseur(AUtilisateur)) {
    InformationAdmin(u"Impossible de modifier le code de l'utilisateur " + GuillemetsAdmin(U.NomUtilisateur));
    return;
  }
  const String Clair = U.LoginUtilisateur.GetValeur();
  QString Texte = Clair == CSansNom ? QString() : VersQString(Clair);
  for (;;) {
    // The rank is looked up at each pass, since a notification may have rebuilt the list while the
    // editor was open.
    if (!Saisir(ATag, RangDe(ATag, User, AUtilisateur), ColCode, Texte, 31, false)) {
      // A user cancelled at the first step has no real login yet and is deleted. For an existing
      // user a cancel changes nothing.
      if (FCreationUtilisateur) {
        SyncSupprimerUtilisateurNumero(AUtilisateur);
        FCreationUtilisateur = false;
        ToutReconstruire();
      }
      return;
    }
    // Blanks are removed inside the text too, and the length is tested afterwards: "a b" becomes
    // "ab" and passes, while " a " becomes "a" and is refused.
    QString SansBlancs;
    for (QChar C : Texte)
      if (!C.isSpace()) SansBlancs += C;
    Texte = SansBlancs;
    if (Texte.size() < 2) {
      InformationAdmin(u"Le code doit comporter 2 caractères !");
      continue;
    }
    TypeLoginCrypte Login;
    Login.SetValeur(DepuisQString(Texte));
    if (!ModifierLoginUtilisateur(AUtilisateur, Login)) {
      InformationAdmin(u"Cet identifiant existe déjà !");
      continue;
    }
    break;
  }
  Reselectionner(ATag, User, AUtilisateur);
  // In a creation the flag is still set here, so the name is asked for next.
  if (FCreationUtilisateur) EditerNom(ATag, AUtilisateur);
}

void TFicheAdministrationUtilisateurs::EditerNom(int ATag, Cardinal AUtilisateur) {
  TXiUtilisateur* T = GetTableUtilisateurs();
  TypeUtilisateur U;
  if (!T || !T->LireSiExiste(AUtilisateur, U)) return;
  if (T->EstSuperviseur(AUtilisateur)) {
    InformationAdmin(u"Impossible de modifier le nom de l'utilisateur " + GuillemetsAdmin(U.NomUtilisateur));
    return;
  }
  QString Texte = U.NomUtilisateur == CSansNom ? QString() : VersQString(U.NomUtilisateur);
  for (;;) {
    if (!Saisir(ATag, RangDe(ATag, User, AUtilisateur), ColNom, Texte, 32, false)) {
      // Cancelling the name ends the creation but keeps the user, whose login is already stored.
      // The password is then not asked for.
      FCreationUtilisateur = false;
      Reselectionner(ATag, User, AUtilisateur);
      return;
    }
    Texte = Texte.trimmed();
    // A name of blanks alone opens the editor again without a message.
    if (Texte.isEmpty()) continue;
    if (!RenommerUtilisateur(AUtilisateur, DepuisQString(Texte))) {
      InformationAdmin(u"Cet identifiant existe déjà !");
      continue;
    }
    break;
  }
  Reselectionner(ATag, User, AUtilisateur);
  if (FCreationUtilisateur) EditerMotDePasse(ATag, AUtilisateur);
}

void TFicheAdministrationUtilisateurs::EditerMotDePasse(int ATag, Cardinal AUtilisateur) {
  TXiUtilisateur* T = GetTableUtilisateurs();
  TypeUtilisateur U;
  if (!T || !T->LireSiExiste(AUtilisateur, U)) return;
  // The stored password is never shown: the editor opens empty, and a cancel keeps it.
  QString Texte;
  for (;;) {
    // A cancel leaves the loop to the same end as a success: the creation is over and the row is
    // selected again.
    if (!Saisir(ATag, RangDe(ATag, User, AUtilisateur), ColMdp, Texte, 12, true)) break;
    // The editor takes 12 characters at most, so accepted passwords have 8 to 12, unless
    // MotDePasseCourtPermisAdmin allows shorter ones, the empty one included.
    if (Texte.size() < 8 && !MotDePasseCourtPermisAdmin()) {
      InformationAdmin(Texte.isEmpty() ? String(u"Vous devez obligatoirement saisir un mot de passe de 8 caractères minimum !")
                                  : String(u"Le mot de passe doit comporter au moins 8 caractères !"));
      continue;
    }
    // This login's password cannot be changed from here: the editor comes back after the message
    // until it is cancelled.
    if (U.LoginUtilisateur.GetValeur() == u"INV") {
      InformationAdmin(u"Le mot de passe n'a pas pu être modifié !");
      continue;
    }
    TypeMotDePasseCrypte MotDePasse;
    MotDePasse.SetValeurMajuscules(DepuisQString(Texte));
    // Forced, so that the administrator can set the password even when the user's MDPModifiable is
    // off.
    ModifierMotDePasseUtilisateur(AUtilisateur, MotDePasse, true);
    break;
  }
  FCreationUtilisateur = false;
  Reselectionner(ATag, User, AUtilisateur);
}

void TFicheAdministrationUtilisateurs::EditerNomGroupe(int ATag, Cardinal AGroupe) {
  TXiGroupeUtilisateurs* G = GetTableGroupesUtilisateurs();
  TypeGroupeUtilisateurs Groupe;
  if (!G || !G->LireSiExiste(AGroupe, Groupe)) return;
  if (!G->EstModifiable(AGroupe)) {
    InformationAdmin(u"Impossible de modifier le nom du groupe " + GuillemetsAdmin(Groupe.Nom));
    return;
  }
  QString Texte = VersQString(Groupe.Nom);
  for (;;) {
    if (!Saisir(ATag, RangDe(ATag, Grp, AGroupe), ColNom, Texte, 32, false)) {
      // A group that was just created has no name yet, so cancelling its first naming deletes it.
      if (FCreationGroupe) {
        SyncSupprimerGroupeUtilisateursNumero(AGroupe);
        FCreationGroupe = false;
        ToutReconstruire();
      }
      return;
    }
    Texte = Texte.trimmed();
    if (Texte.isEmpty()) {
      InformationAdmin(u"Le nom ne doit pas être vide !");
      continue;
    }
    if (!RenommerGroupeUtilisateurs(AGroupe, DepuisQString(Texte))) {
      InformationAdmin(u"Groupe déjà existant");
      continue;
    }
    break;
  }
  FCreationGroupe = false;
  Reselectionner(ATag, Grp, AGroupe);
}

void TFicheAdministrationUtilisateurs::BtnCreerGroupesClick(int ATag) {
  // EstOccupe is optional; when it is set and answers True, the click is ignored.
  if (EstOccupe && EstOccupe()) return;
  // Both buttons stay disabled until the naming is finished, so that a second group cannot be
  // started while the first is unnamed.
  FBtnGroupesModif->setEnabled(false);
  FBtnGroupesConsult->setEnabled(false);
  const int Tag = ATag == 2 ? 2 : 1;
  const TypeGenreAutorisation Genre = Tag == 2 ? GA_Consult : GA_Modif;
  TypeEnsembleDroitsFonctionnels Ensemble = MasqueDroitsDeGenreAutorisation(Genre);
  if (Genre == GA_Consult) {
    // The set is turned into its named form to switch one right off, then back into a set for the
    // service.
    TypeDroitsFonctionnels D = EnsembleEnDroitsFonctionnels(Ensemble);
    D.AccesAbsenceSemaineConsult = false;
    Ensemble = DroitsFonctionnelsEnEnsemble(D);
  }
  Cardinal Numero = 0;
  // The group is created with an empty name and selected, then its name is edited in the list.
  // FCreationGroupe must be set before that editor opens, because it decides what a cancel does.
  if (SyncCreerGroupeUtilisateurs(u"", Genre, Numero, Ensemble.EnOctets())) {
    Reselectionner(Tag, Grp, Numero);
    FCreationGroupe = true;
    EditerNomGroupe(Tag, Numero);
  }
  FBtnGroupesModif->setEnabled(true);
  FBtnGroupesConsult->setEnabled(true);
}

// The dragged label shows the login for a user and the name for a group, whose login cell is
// empty.
QString TFicheAdministrationUtilisateurs::TexteFantome(int ATag, int ARang) const {
  const auto& L = Lignes(ATag);
  if (ARang < 1 || ARang > static_cast<int>(L.size())) return {};
  return TexteCellule(ATag, ARang, L[ARang - 1].GenreR2 == User ? ColCode : ColNom);
}

void TFicheAdministrationUtilisateurs::CouleursFantome(bool ASurUneListe, QColor& AFond, QColor& AForme) {
  // Green over a list, where a release moves the row, and red elsewhere, where it asks for a
  // deletion.
  AFond = ASurUneListe ? QColor(0, 0x80, 0) : QColor(0xFF, 0, 0);
  AForme = QColor(0xFF, 0xFF, 0xFF);
}

// Finds the list under a screen point and the nearest rank in it: the first row for a point above
// the rows, the last for one below. An empty list gives its tag with rank 0; outside both lists
// the result is 0.
int TFicheAdministrationUtilisateurs::ListeSousPoint(QPoint AGlobal, int& ARang) const {
  ARang = 0;
  for (int Tag : {1, 2}) {
    TQVSkinListe* S = ListeGroupes(Tag);
    if (!S->isVisible() || !S->rect().contains(S->mapFromGlobal(AGlobal))) continue;
    TKrTStringList* L = S->Liste();
    const QPoint P = L->viewport()->mapFromGlobal(AGlobal);
    const int N = static_cast<int>(Lignes(Tag).size());
    if (N == 0) return Tag;
    int Col = 0, Row = 0;
    L->CelluleSousPointXY(std::max(P.x(), 0), std::max(P.y(), 0), Col, Row);
    int Rang = Row - L->FixedRows() + 1;
    const QRect Premier = L->RectangleCellule(0, L->FixedRows());
    if (P.y() < Premier.top() || Rang < 1) Rang = 1;
    // Comes after the test for the first row and wins over it when Row is negative. With 5 rows,
    // one fixed, and Row = -1, Rang goes from -1 to 1, then to 5.
    if (Rang > N || Row < 0) Rang = N;
    ARang = Rang;
    return Tag;
  }
  return 0;
}

// Carries out a drop: a row released outside the lists is deleted, a user released on a row joins
// that row's group, and a group released on the other list changes its authorisation. Each of
// these is confirmed first.
void TFicheAdministrationUtilisateurs::DeposerLigne(int ATagSource, int ARangSource, int ATagCible, int ARangCible) {
  const auto& Source = Lignes(ATagSource);
  if (ARangSource < 1 || ARangSource > static_cast<int>(Source.size())) return;
  // A copy, because the lists are refilled before the row's last use.
  const TypeAffichageUtilisateur Ligne = Source[ARangSource - 1];
  TXiGroupeUtilisateurs* G = GetTableGroupesUtilisateurs();
  TXiUtilisateur* T = GetTableUtilisateurs();
  if (!G || !T) return;
  TypeGroupeUtilisateurs Groupe;
  const String NomGroupe = G->LireSiExiste(Ligne.NumeroGroupe, Groupe) ? Groupe.Nom : String();
  TypeUtilisateur U;
  String NomUtilisateur;
  // A user still without a name is called by login in the messages.
  if (Ligne.GenreR2 == User && T->LireSiExiste(Ligne.NumeroR2, U))
    NomUtilisateur = U.NomUtilisateur.empty() || U.NomUtilisateur == CSansNom ? U.LoginUtilisateur.GetValeur() : U.NomUtilisateur;

  if (ATagCible == 0) {
    bool Supprime = false;
    if (Ligne.GenreR2 == User) {
      if (!T->EstSupprimable(Ligne.NumeroR2))
        InformationAdmin(u"Impossible de supprimer l'utilisateur " + GuillemetsAdmin(NomUtilisateur));
      else if (QuestionAdmin(u"Voulez-vous supprimer l'utilisateur " + GuillemetsAdmin(NomUtilisateur) + u" ?") == mrYes)
        Supprime = SyncSupprimerUtilisateurNumero(Ligne.NumeroR2);
    } else {
      if (!G->EstSupprimable(Ligne.NumeroR2))
        InformationAdmin(u"Impossible de supprimer le groupe " + GuillemetsAdmin(NomGroupe));
      else if (QuestionAdmin(u"Voulez-vous supprimer le groupe " + GuillemetsAdmin(NomGroupe) + u" ?") == mrYes)
        Supprime = SyncSupprimerGroupeUtilisateursNumero(Ligne.NumeroR2);
    }
    // Nothing is selected again, as the row is gone: GererSelection finds the list cleared and
    // resets the shared fields.
    if (Supprime) {
      ConstruireTablesAffichage();
      RemplirListe(1);
      RemplirListe(2);
      GererSelection(ATagSource);
    }
    return;
  }

  const auto& Cible = Lignes(ATagCible);
  // An empty list gives rank 0 and so accepts no drop, not even of a group.
  if (ARangCible < 1 || ARangCible > static_cast<int>(Cible.size())) return;
  // Any row of the target stands for its group, whether it is the group's own or one of its
  // users'.
  const Cardinal GroupeCible = Cible[ARangCible - 1].NumeroGroupe;
  if (Ligne.GenreR2 == User) {
    if (GroupeCible == Ligne.NumeroGroupe) return;
    TypeGroupeUtilisateurs Nouveau;
    G->LireSiExiste(GroupeCible, Nouveau);
    // The supervisor may not leave the group, and no user may be dragged into an administration
    // group. Both are refused before the question is asked.
    if (T->EstSuperviseur(Ligne.NumeroR2)) {
      InformationAdmin(u"Impossible de déplacer l'utilisateur " + GuillemetsAdmin(NomUtilisateur));
      return;
    }
    if (G->EstGroupeAdmin(GroupeCible)) {
      InformationAdmin(u"Impossible de déplacer l'utilisateur " + GuillemetsAdmin(NomUtilisateur) + u" vers le groupe " +
                  GuillemetsAdmin(Nouveau.Nom));
      return;
    }
    if (QuestionAdmin(u"Voulez-vous déplacer l'utilisateur " + GuillemetsAdmin(NomUtilisateur) + u" du groupe " +
                 GuillemetsAdmin(NomGroupe) + u" vers le groupe " + GuillemetsAdmin(Nouveau.Nom) + u" ?") != mrYes)
      return;
    SyncAffecterUtilisateurAuProfilUtilPourPrfSrv(Ligne.NumeroR2, GroupeCible);
    FCreationUtilisateur = false;
    Reselectionner(ATagCible, User, Ligne.NumeroR2);
    return;
  }
  const bool VersModif = ATagCible == 1;
  // For a group only the list counts, not the row. Dropping a GA_Modif group on list 1 compares
  // True with True and stops, as nothing would change.
  if (VersModif == (Groupe.Autorisations == GA_Modif)) return;
  if (G->EstGroupeAdmin(Ligne.NumeroR2)) {
    InformationAdmin(u"Impossible de déplacer le groupe " + GuillemetsAdmin(NomGroupe));
    return;
  }
  if (QuestionAdmin(String(u"Voulez-vous affecter le groupe ") + (VersModif ? u"en modification" : u"en consultation") +
               u" ?") != mrYes)
    return;
  ModifierAutorisationsGroupe(Ligne.NumeroR2, VersModif ? GA_Modif : GA_Consult);
  Reselectionner(ATagCible, Grp, Ligne.NumeroR2);
}

void TFicheAdministrationUtilisateurs::BtnRecupereClick() {
  TBytes Fichier;
  bool Ajouter = true, MettreAJour = true;
  // ChoisirSource can stand in for the dialog; without it the program's own dialog asks for the
  // file and the options.
  TChoixSource Choix = ChoisirSource;
  if (!Choix)
    Choix = [this](TBytes& AFichier, bool& AAjouter, bool& AMettreAJour) {
      return ChoisirSourceBaseUtilisateurs(this, AFichier, AAjouter, AMettreAJour);
    };
  if (!Choix(Fichier, Ajouter, MettreAJour)) return;
  Integer GC = 0, GM = 0, UC = 0, UM = 0;
  const bool Fait = AppelServiceAdmin(&GetServiceImportBaseUtilisateurs, [&](IServiceImportBaseUtilisateurs& S) {
    TFluxSerialisable Flux;
    if (!Fichier.empty()) Flux.Write(Fichier.data(), static_cast<Integer>(Fichier.size()));
    // Writing leaves the position at the end, so it goes back to 0 for the service to read from
    // the start. An empty file still makes the call, with an empty stream.
    Flux.SetPosition(0);
    S.RecupererDonnees(&Flux, Ajouter, MettreAJour, GC, GM, UC, UM);
  });
  // Counters already filled before a failure are not reported.
  if (!Fait) GC = GM = UC = UM = 0;
  AfficherMessage(true, MessageRecuperationUtilisateurs(GC, GM, UC, UM), u"", GBM_Information, BM_Valider);
  // An import can touch any row, so both lists are refilled and their selections dropped, unlike
  // in ToutReconstruire.
  ConstruireTablesAffichage();
  RemplirListe(1);
  GererSelection(1);
  RemplirListe(2);
  GererSelection(2);
}

namespace {
// Disables the form for the length of a service call.
class TFicheAdminDesactivee {
 public:
  // The destructor enables the form again on every way out, exceptions included. It does not
  // restore an earlier state, so these objects must not be nested: the inner one would enable the
  // form too early. The form must outlive the object.
  explicit TFicheAdminDesactivee(QWidget* AFiche) : FFiche(AFiche) { FFiche->setEnabled(false); }
  ~TFicheAdminDesactivee() { FFiche->setEnabled(true); }

 private:
  QWidget* FFiche;
};

Cardinal ProfilCourantAdmin() {
  TXiProfilServeur* P = GetTableProfilsServeur();
  return P ? P->GetNumeroProfilCourant() : 0;
}
}  // namespace

bool TFicheAdministrationUtilisateurs::SyncCreerUtilisateur(const String& ANom, const TypeLoginCrypte& ALogin,
                                                            Cardinal& ANumero) {
  TFicheAdminDesactivee D(this);
  return CreerUtilisateur(ANom, ALogin, GU_Standard, ANumero);
}

bool TFicheAdministrationUtilisateurs::SyncSupprimerUtilisateurNumero(Cardinal AUtilisateur) {
  TFicheAdminDesactivee D(this);
  return SupprimerUtilisateur(AUtilisateur);
}

bool TFicheAdministrationUtilisateurs::SyncCreerGroupeUtilisateurs(const String& ANom, TypeGenreAutorisation AGenre,
                                                                   Cardinal& ANumero, const TBytes& ADroits) {
  TFicheAdminDesactivee D(this);
  return CreerGroupeUtilisateurs(ANom, AGenre, ADroits, ANumero);
}

bool TFicheAdministrationUtilisateurs::SyncSupprimerGroupeUtilisateursNumero(Cardinal AGroupe) {
  TFicheAdminDesactivee D(this);
  // True deletes the group's users with it, as far as each may be deleted.
  return SupprimerGroupeUtilisateurs(AGroupe, true);
}

bool TFicheAdministrationUtilisateurs::SyncAffecterUtilisateurAuProfilUtilPourPrfSrv(Cardinal AUtilisateur,
                                                                                     Cardinal AGroupe) {
  TFicheAdminDesactivee D(this);
  // The assignment is made for the server's current profile; one the user has under another
  // profile is left alone.
  return AffecterUtilisateurAuGroupe(AUtilisateur, AGroupe, ProfilCourantAdmin());
}

bool TFicheAdministrationUtilisateurs::eventFilter(QObject* AObjet, QEvent* AEvent) {
  // Handles a click in the first column of a group's row while no user is selected. The event is
  // then passed on in every case, so the list still gets it.
  if (AEvent->type() == QEvent::MouseButtonRelease && !FEstUtilisateur)
    for (int Tag : {1, 2}) {
      TKrTStringList* L = ListeGroupes(Tag)->Liste();
      if (AObjet != L->viewport()) continue;
      const QPoint P = static_cast<QMouseEvent*>(AEvent)->position().toPoint();
      // Column 0 is the login column; a release beyond its width is not a request for a new user.
      if (P.x() <= 0 || P.x() >= L->ColWidths(0)) break;
      int Col = 0, Row = 0;
      L->CelluleSousPointXY(P.x(), P.y(), Col, Row);
      const int Rang = Row - L->FixedRows() + 1;
      if (Rang < 1 || Rang > static_cast<int>(Lignes(Tag).size()) || Lignes(Tag)[Rang - 1].GenreR2 != Grp) break;
      // Put off to the next turn of the event loop, so that the list finishes with the release
      // before an editor opens. The timer is tied to the screen and dies with it, and
      // EditerCellule checks the rank again.
      QTimer::singleShot(0, this, [this, Tag, Rang] { EditerCellule(Tag, Rang, ColCode); });
      break;
    }
  return TQVSkinFormArrondie::eventFilter(AObjet, AEvent);
}

void TFicheAdministrationUtilisateurs::hideEvent(QHideEvent* AEvent) {
  TQVSkinFormArrondie::hideEvent(AEvent);
  // Hiding the form by whatever means ends the wait started in ShowModal, so the buttons only set
  // FResultat and hide.
  FinAttenteModale(FResultat, FBoucle);
}

Integer TFicheAdministrationUtilisateurs::ShowModal() {
  return AttendreFicheModale(*this, FResultat, FBoucle);
}

TFicheChoixSourceBaseUtilisateurs::TFicheChoixSourceBaseUtilisateurs(QWidget* AParent) : TQVSkinFormArrondie(AParent) {
  SetCaption(u"Récupérer les utilisateurs");
  SetAide(false);
  SetMaximiser(false);
  SetConfiguration(false);
  SetClientWidth(420);
  SetClientHeight(170);
  QWidget* C = Client();
  auto* Panel = new QWidget(C);
  Panel->setObjectName(QStringLiteral("PanelFrameBAP"));
  Panel->setGeometry(0, 0, 420, 60);
  QLabel* Titre = EtiquetteAdmin(Panel, "LabelChoixFichierOuRepertoire",
                                 QStringLiteral("Choisir un fichier utilisateurs (*.profils)"), false);
  Titre->setGeometry(10, 6, 400, 18);
  FLabelFichier = EtiquetteAdmin(Panel, "LabelFichier", {}, false);
  FLabelFichier->setGeometry(10, 28, 360, 22);
  FLabelFichier->setFrameShape(QFrame::StyledPanel);
  auto* Parcourir = new TQVbsSkinButton(Panel);
  Parcourir->setObjectName(QStringLiteral("BtnParcourir"));
  Parcourir->SetCaption(u"...");
  Parcourir->setGeometry(376, 28, 34, 22);
  auto* Options = new TQVSkinGroupBox(C);
  Options->setObjectName(QStringLiteral("GBOptions"));
  Options->SetCaption(QStringLiteral("Options"));
  Options->setGeometry(10, 64, 400, 60);
  FCBAjouter = new TQVSkinCheckBox(Options);
  FCBAjouter->setObjectName(QStringLiteral("CBAjouterUtilisateurs"));
  FCBAjouter->SetCaption(u"Ajouter des utilisateurs");
  FCBAjouter->setGeometry(10, 18, 380, 18);
  FCBAjouter->CocherSansNotification(true);
  FCBModifier = new TQVSkinCheckBox(Options);
  FCBModifier->setObjectName(QStringLiteral("CBModifierUtilisateurs"));
  FCBModifier->SetCaption(u"Mettre à jour des utilisateurs");
  FCBModifier->setGeometry(10, 38, 380, 18);
  FCBModifier->CocherSansNotification(true);
  FBtnValider = new TQVbsSkinButton(C);
  FBtnValider->setObjectName(QStringLiteral("BtnValider"));
  FBtnValider->SetCaption(u"&Valider");
  FBtnValider->setGeometry(420 - 10 - 85, 134, 85, 26);
  // Disabled until ChoisirFichier receives a name, so the dialog cannot be validated without a
  // file.
  FBtnValider->setEnabled(false);
  FBtnAnnuler = new TQVbsSkinButton(C);
  FBtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  FBtnAnnuler->SetCaption(u"&Annuler");
  // Counted from the right edge: Valider starts at 325, and Annuler at 235, 5 pixels to its left.
  FBtnAnnuler->setGeometry(420 - 10 - 85 - 5 - 85, 134, 85, 26);
  connect(Parcourir, &QAbstractButton::clicked, this, [this] {
    const QString Nom = QFileDialog::getOpenFileName(this, QStringLiteral("Choisir un fichier utilisateurs (*.profils)"), {},
                                                     QStringLiteral("Fichier utilisateurs (*.profils)"));
    // An empty name means that the file dialog was cancelled; the file chosen before is kept.
    if (!Nom.isEmpty()) ChoisirFichier(Nom);
  });
  connect(FBtnValider, &QAbstractButton::clicked, this, [this] {
    FResultat = mrOk;
    hide();
  });
  connect(FBtnAnnuler, &QAbstractButton::clicked, this, [this] {
    FResultat = mrCancel;
    hide();
  });
}

void TFicheChoixSourceBaseUtilisateurs::ChoisirFichier(const QString& AFichier) {
  FFichier = AFichier;
  FLabelFichier->setText(AFichier);
  FBtnValider->setEnabled(!AFichier.isEmpty());
}

void TFicheChoixSourceBaseUtilisateurs::hideEvent(QHideEvent* AEvent) {
  TQVSkinFormArrondie::hideEvent(AEvent);
  FinAttenteModale(FResultat, FBoucle);
}

Integer TFicheChoixSourceBaseUtilisateurs::ShowModal() {
  return AttendreFicheModale(*this, FResultat, FBoucle);
}

bool ChoisirSourceBaseUtilisateurs(QWidget* AParent, TBytes& AFichier, bool& AAjouter, bool& AMettreAJour) {
  std::unique_ptr<TFicheChoixSourceBaseUtilisateurs> Fiche(new TFicheChoixSourceBaseUtilisateurs(AParent));
  AppliquerSkinFiche(*Fiche, 1);
  // The caller's three values are left untouched unless the dialog was validated with a file.
  if (Fiche->ShowModal() != mrOk || Fiche->Fichier().isEmpty()) return false;
  AAjouter = Fiche->CBAjouterUtilisateurs()->Checked();
  AMettreAJour = Fiche->CBModifierUtilisateurs()->Checked();
  // A file that cannot be read leaves the stream as it is.
  QFile F(Fiche->Fichier());
  if (F.open(QIODevice::ReadOnly)) {
    const QByteArray Octets = F.readAll();
    AFichier.assign(Octets.begin(), Octets.end());
  }
  return true;
}

TFicheAdministrationUtilisateurs* FicheAdministrationUtilisateursCourante() { return FicheAdminCourante(); }

// Without ADejaConnecte the administrator must authenticate first, and the screen does not open
// when the extension for it is missing.
void OuvrirAdministrationUtilisateurs(QWidget* AParent, bool ADejaConnecte) {
  if (!ADejaConnecte) {
    const TRef<IAdministrationAuthentification> A =
        Supports<IAdministrationAuthentification>(TSingletonDictionnaireExtensions::GetExtension(IAdministrationAuthentification::IID));
    if (!A || !A->AuthentifierAdministrateur()) return;
  }
  std::unique_ptr<TFicheAdministrationUtilisateurs> Fiche(new TFicheAdministrationUtilisateurs(AParent));
  FicheAdminCourante() = Fiche.get();
  // Declared after Fiche and so destroyed before it: the current screen's pointer is null by the
  // time the screen is deleted, even when ShowModal raises.
  struct TEffacer {
    ~TEffacer() { FicheAdminCourante() = nullptr; }
  } Effacer;
  Fiche->ShowModal();
}

}  // namespace qv
