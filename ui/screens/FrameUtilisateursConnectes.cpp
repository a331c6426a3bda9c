#include "ui/screens/FrameUtilisateursConnectes.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QTime>

#include <cmath>

#include "core/base/Format.h"
#include "core/config/I_InformationApplication.h"
#include "core/objets/DictionnaireExtensions.h"
#include "ui/controls/JeuxCouleurs.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/controls/QVbsSkinData.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/ImagesProgramme.h"
#include "ui/widgets/QVSkinListe.h"
#include "ui/widgets/QVSkinPanel.h"
#include "ui/widgets/TexteQt.h"
#include "ui/widgets/UtilitairesListe.h"

namespace qv {

namespace {

struct TColonneConnexion {
  const char* Nom;
  int Largeur;
  const char* Titre;
};
constexpr TColonneConnexion CColonnes[] = {{"Poste", 130, "Poste"}, {"EtatCnx", 160, "État"},  {"Base", 171, "Base"},
                                           {"Mode", 80, "Mode"},    {"NomUtil", 155, "Utilisateur"}, {"DureeCnx", 55, "Durée"}};
constexpr int CGroupeConnexion = 1;

bool EstDirecte(const TypeAffUtilisateurConnecte& U) { return U.IdentConnexion == U.IdentConnexionParent; }
bool EstRelais(const TypeAffUtilisateurConnecte& U) { return U.GenreClient == GP_Relais; }
bool EstServeurHttp(const TypeAffUtilisateurConnecte& U) { return U.GenreClient == GP_ServeurHttp; }

String NomProduit() {
  const TRef<IInformationApplication> Info =
      Supports<IInformationApplication>(TSingletonDictionnaireExtensions::GetExtension(IInformationApplication::IID));
  return Info ? Info->GetNomProduit() : String();
}

}  // namespace

TFrameUtilisateurConnecte::TFrameUtilisateurConnecte(QWidget* AOwner) : TQVSkinFrame(AOwner) {
  setObjectName(QStringLiteral("FrameUtilisateurConnecte"));
  FPanel = new TQVSkinPanel(this);
  FPanel->setObjectName(QStringLiteral("PanelUtilisateursConnectes"));
  FListe = new TQVSkinListe(FPanel);
  FListe->setObjectName(QStringLiteral("ListeConnections"));
  QFont Police(QStringLiteral("Arial"));
  Police.setPixelSize(11);
  FListe->setFont(Police);
  FListe->Liste()->setFont(Police);
  FListe->SetBorderStyle(bsNone);
  FListe->SetFixedCols(0);
  FListe->Liste()->SetDefaultRowHeight(18);
  FListe->Liste()->SetFixedColor(15073278);
  FListe->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goThumbTracking);
  FListe->SetKrTOptions(AvecMultiSelec | AvecSuppression | AvecModification);
  FListe->Liste()->ShowHint = true;
  FListe->Arrondi().SetCoinsArrondis(Coin(akBasDroit));
  FListe->Arrondi().SetRayonCourbure(8);

  for (const TColonneConnexion& C : CColonnes)
    FListe->AjouterColonne(
        QString::fromUtf8(C.Nom), C.Largeur, {}, {},
        [this](TKrTStringList* L, int ACol, int ARow, QRect& R, TListKrTDrawState E) { DessinerCellule(L, ACol, ARow, R, E); },
        {}, [this](TKrTStringList* L, int ACol, int ARow, QRect& R, TListKrTDrawState) { DessinerTitre(L, ACol, ARow, R); });
  FListe->SetFixedRows(2);
  for (int I = 1; I < 6; ++I) FListe->Liste()->DefinirGroupeTitre(QString::fromUtf8(CColonnes[I].Nom), 0, CGroupeConnexion);
  FListe->SetRowCount(2);

  FListe->SurAccederHint = [this](TQVSkinListe*, int, int ALigne, QString& ANomCol, int&) {
    TypeAffUtilisateurConnecte U;
    return Enregistrement(ALigne, U) ? HintCellule(U, ANomCol) : QString();
  };
  FListe->SurAutoriserHint = [this](TQVSkinListe*, int ALigne, const QString& ANomCol) {
    TypeAffUtilisateurConnecte U;
    return ANomCol == QStringLiteral("EtatCnx") && Enregistrement(ALigne, U) && U.ModeExclusifVerrouille;
  };
  FListe->SurAccederInfoFantome = [this](TQVSkinListe*, int, int) {
    const std::vector<int> Lignes = LignesSelectionnees();
    TypeAffUtilisateurConnecte U;
    return !Lignes.empty() && Enregistrement(Lignes.front(), U) ? TexteIdentite(U) : QStringLiteral("???");
  };
  FListe->SurRequeteModification = [this](TQVSkinListe* L, TListCoord C) {
    BasculerRelais(C.Y - L->FixedRows() + 1);
    return false;
  };
  FListe->SurSuppression = [this](TQVSkinListe*) { DeconnecterSelection(); };
  TQVSkinPopupMenu* Menu = FListe->GetMenuContextuel();
  QObject::connect(Menu, &QMenu::aboutToShow, this, [this, Menu] { ConstruireMenu(Menu); });

  // The list fills its panel wherever the panel goes.
  auto* Disposition = new QHBoxLayout(FPanel);
  Disposition->setContentsMargins(0, 0, 0, 0);
  Disposition->addWidget(FListe);
  resize(800, 400);
  FPanel->setGeometry(rect());
  FListe->setGeometry(FPanel->rect());
  Actualiser();
}

TFrameUtilisateurConnecte::~TFrameUtilisateurConnecte() { Detacher(); }

void TFrameUtilisateurConnecte::Detacher() {
  if (FAction) FAction->SetSurChangement({});
}

void TFrameUtilisateurConnecte::SetActionAffichage(TRef<IActionAffichageUtilisateurConnecte> AAction) {
  Detacher();
  FAction = std::move(AAction);
  FIdentPropre = 0;
  if (FAction) {
    FAction->SetSurChangement([this] { Actualiser(); });
    FIdentPropre = FAction->GetIdentConnexionCourante();
  }
  Actualiser();
}

void TFrameUtilisateurConnecte::Actualiser() {
  if (FAction) FAction->Remplir(FTable);
  FListe->SetRowCount(FListe->FixedRows() + FTable.NombreAffiches());
  FListe->Liste()->viewport()->update();
}

Cardinal TFrameUtilisateurConnecte::Enregistrement(int ALigne, TypeAffUtilisateurConnecte& AUtilisateur) {
  if (ALigne < 1) return 0;
  return FTable.GetAffiche(ALigne - 1, AUtilisateur);
}

bool TFrameUtilisateurConnecte::EnChargement(const TypeAffUtilisateurConnecte& U) {
  return U.Protocole == TCP && !EstServeurHttp(U) && !EstRelais(U) && U.Statut < DemandeModif && U.TailleRecu < U.TailleTotale;
}

QString TFrameUtilisateurConnecte::TexteIdentite(const TypeAffUtilisateurConnecte& U) const {
  if (EstServeurHttp(U)) return VersQString(NomProduit() + Texte(SSuffixeServeurNet));
  if (EstRelais(U)) return VersQString(Texte(SIdentiteRelais));
  return VersQString(U.StrIdentite);
}

QString TFrameUtilisateurConnecte::TexteDuree(const TypeAffUtilisateurConnecte& U, TDateTime AMaintenant) {
  if (U.HeureConnexion == 0) return QStringLiteral("-");
  if (U.Statut >= DemandeModif) return {};
  const double Ecoule = std::max(0.0, AMaintenant - U.HeureConnexion);
  const auto Jours = static_cast<Integer>(std::floor(Ecoule));
  const double Reste = Ecoule - Jours;
  const int Secondes = std::min(86399, static_cast<int>(std::lround(Reste * 86400)));
  QString Texte;
  if (Jours >= 2)
    Texte = VersQString(Format(qv::Texte(SDureeJoursConnexion), {Jours})) + QLatin1Char(' ');
  else if (Jours == 1)
    Texte = VersQString(Format(qv::Texte(SDureeJourConnexion), {Jours})) + QLatin1Char(' ');
  return Texte + QLocale::system().toString(QTime(0, 0).addSecs(Secondes), QLocale::ShortFormat);
}

QString TFrameUtilisateurConnecte::TexteCellule(const TypeAffUtilisateurConnecte& U, const QString& AColonne) {
  if (AColonne == QStringLiteral("Poste")) return VersQString(U.Poste);
  if (AColonne == QStringLiteral("NomUtil")) {
    if (EstRelais(U)) {
      const auto N = static_cast<Integer>(FTable.ClientsRelayes(U).size());
      return VersQString(N == 0   ? Texte(SRelaisAucuneConnexion)
                         : N == 1 ? Texte(SRelaisUneConnexion)
                                  : Format(Texte(SRelaisConnexions), {N}));
    }
    const QString Identite = TexteIdentite(U);
    return Identite.isEmpty() ? VersQString(Texte(SNonDisponible)) : Identite;
  }
  if (AColonne == QStringLiteral("Base")) {
    if (U.Protocole == UDP || EstRelais(U)) return QStringLiteral("-");
    if (U.StrBase.empty()) return VersQString(Texte(SNonDisponible));
    switch (U.GenreBaseDemandee) {
      case GBD_BaseAnneePrecedente:
        return VersQString(Format(Texte(SBaseAnnee), {U.StrBase}));
      case GBD_BaseArchive:
        return VersQString(Format(Texte(SBaseArchive), {U.StrBase}));
      case GBD_BaseSauvegarde:
        return VersQString(Format(Texte(SBaseSauvegarde), {U.StrBase}));
      default:
        return VersQString(U.StrBase);
    }
  }
  if (AColonne == QStringLiteral("Mode")) {
    if (U.Protocole != TCP || EstServeurHttp(U) || EstRelais(U)) return QStringLiteral("-");
    switch (U.GenreUtilisateur) {
      case 0:
        return VersQString(Texte(SModeAdministratif));
      case 1:
        return VersQString(Texte(SModeEnseignant));
      case 2:
        return VersQString(Texte(SModeVieScolaire));
      default:
        return QStringLiteral("-");
    }
  }
  if (AColonne == QStringLiteral("EtatCnx")) {
    if (U.Protocole == UDP) return VersQString(Texte(SEtatChoixDUneBase));
    if (EstServeurHttp(U) || EstRelais(U)) return VersQString(Texte(SEtatConnecte));
    if (EnChargement(U)) return VersQString(Texte(SChargementBaseEnCours));
    if (U.ModeExclusif) return VersQString(Texte(SEtatConnecteModeExclusif));
    if (FTable.ModeExclusifServeur && U.Statut < AutoriseConsult) return VersQString(Texte(SEtatConsultationTemporaire));
    return VersQString(LibelleStatutConnexion(U.Statut));
  }
  if (AColonne == QStringLiteral("DureeCnx")) return TexteDuree(U, Maintenant());
  return {};
}

QString TFrameUtilisateurConnecte::HintCellule(const TypeAffUtilisateurConnecte& U, const QString& AColonne) const {
  if (AColonne == QStringLiteral("Base")) return VersQString(U.StrBase);
  if (AColonne == QStringLiteral("NomUtil")) return VersQString(U.StrIdentite);
  if (AColonne == QStringLiteral("EtatCnx") && U.ModeExclusifVerrouille) return VersQString(Texte(SHintModeExclusifVerrouille));
  return {};
}

bool TFrameUtilisateurConnecte::EstDeconnectable(const TypeAffUtilisateurConnecte& U) const {
  return AutoriserDeconnexion && U.IdentConnexion != FIdentPropre && U.Protocole == TCP && U.Statut < DemandeModif;
}

void TFrameUtilisateurConnecte::DessinerTitre(TKrTStringList* AListe, int ACol, int ARow, QRect& ARect) {
  QPainter* P = AListe->Canvas();
  if (!P) return;
  const QString Nom = AListe->NomColonneAffichee(ACol + 1);
  QRect R = ARect;
  const Cardinal Groupe = AListe->RectangleTitreFusionne(Nom, ACol + 1, ARow, R);
  QString Titre = QStringLiteral("Connexion");
  if (Groupe == 0)
    for (const TColonneConnexion& C : CColonnes)
      if (Nom == QString::fromUtf8(C.Nom)) Titre = QString::fromUtf8(C.Titre);
  QFont F = P->font();
  F.setBold(true);
  P->save();
  P->setFont(F);
  P->setClipRect(R);
  EcrireTexteAvecMarges(*P, R, 0, 2, Titre, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  P->restore();
}

void TFrameUtilisateurConnecte::DessinerChargement(TKrTStringList* AListe, const TypeAffUtilisateurConnecte& U,
                                                   const QRect& ARect) {
  QPainter& P = *AListe->Canvas();
  const TQVbsSkinData* Skin = FListe->SkinData();
  const TJeuxCouleurs& Jeu = Skin ? const_cast<TQVbsSkinData*>(Skin)->GetSkinJeuxCouleurs() : JeuCouleursSouris();
  const qint64 Recu = std::max(0, U.TailleRecu);
  const int Limite = ARect.left() + static_cast<int>(Recu * ARect.width() / std::max(1, U.TailleTotale));
  const QString Texte = VersQString(qv::Texte(SChargementBaseEnCours));
  const auto Partie = [&](const QRect& AZone, const QColor& AFond) {
    if (AZone.width() <= 0) return;
    P.save();
    P.setClipRect(AZone, Qt::IntersectClip);
    P.fillRect(AZone, AFond);
    P.drawText(QRect(ARect.left() + 3, ARect.top() + 2, ARect.width() * 4, ARect.height() - 2),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Texte);
    P.restore();
  };
  if (Recu > 0) Partie(QRect(QPoint(ARect.left(), ARect.top()), QPoint(Limite, ARect.bottom())), VersQColor(Jeu.CouleurMoyen2));
  Partie(QRect(QPoint(Recu > 0 ? Limite + 1 : ARect.left(), ARect.top()), ARect.bottomRight()), Qt::white);
}

void TFrameUtilisateurConnecte::DessinerCellule(TKrTStringList* AListe, int ACol, int ARow, QRect& ARect,
                                                TListKrTDrawState AEtat) {
  QPainter* P = AListe->Canvas();
  TypeAffUtilisateurConnecte U;
  if (!P || !Enregistrement(ARow - AListe->FixedRows() + 1, U)) return;
  const QString Nom = AListe->NomColonneAffichee(ACol + 1);
  if (FIdentPropre != 0 && U.IdentConnexion == FIdentPropre)
    TUtilitairesListe::ChangeCouleurCellule(TUtilitairesListe::CouleursNommees(AListe).NonEditable, AListe, AEtat);
  QFont F = P->font();
  F.setItalic(!EstDirecte(U));
  P->setFont(F);
  const QString Prefixe = !EstDirecte(U) && (Nom == QStringLiteral("Poste") || Nom == QStringLiteral("EtatCnx") ||
                                             Nom == QStringLiteral("NomUtil"))
                              ? QStringLiteral("  ")
                              : QString();
  if (Nom == QStringLiteral("EtatCnx") && EnChargement(U))
    DessinerChargement(AListe, U, ARect);
  else
    EcrireTexteAvecMarges(*P, ARect, 5, 2, Prefixe + TexteCellule(U, Nom), DT_LEFT | DT_SINGLELINE);
  if (Nom == QStringLiteral("EtatCnx") && U.ModeExclusifVerrouille) {
    const QImage Verrou = ChargerGraphiqueRessource(u"VerrouRouge");
    if (!Verrou.isNull()) P->drawImage(ARect.right() + 1 - 15, ARect.top() + 2, Verrou);
  }
}

std::vector<int> TFrameUtilisateurConnecte::LignesSelectionnees() const {
  std::vector<int> Lignes;
  const TKrTStringList* L = FListe->Liste();
  for (int I = 1; I <= L->NombreLignesSelectionnees(); ++I) Lignes.push_back(static_cast<int>(L->LigneSelectionnee(I)));
  return Lignes;
}

void TFrameUtilisateurConnecte::BasculerRelais(int ALigne) {
  TypeAffUtilisateurConnecte U;
  const Cardinal Numero = Enregistrement(ALigne, U);
  if (Numero == 0 || U.Protocole != TCP || !EstRelais(U)) return;
  const bool Deploye = !U.Deploye;
  FTable.SetDeploye(Numero, Deploye);
  for (const TypeAffUtilisateurConnecte& Relaye : FTable.ClientsRelayes(U))
    for (Cardinal N : FTable.ListeNumeros()) {
      TypeAffUtilisateurConnecte V;
      if (FTable.LireArticle(N, V) && V.IdentConnexion == Relaye.IdentConnexion && V.Protocole == Relaye.Protocole)
        FTable.SetAffiche(N, Deploye);
    }
  FListe->SetRowCount(FListe->FixedRows() + FTable.NombreAffiches());
  FListe->Liste()->viewport()->update();
}

void TFrameUtilisateurConnecte::DeconnecterSelection() {
  const std::vector<int> Lignes = LignesSelectionnees();
  if (Lignes.empty()) return;
  String Question;
  if (Lignes.size() == 1) {
    TypeAffUtilisateurConnecte U;
    if (!Enregistrement(Lignes.front(), U) || !EstDeconnectable(U)) return;
    switch (U.GenreClient) {
      case GP_Client:
        Question = Texte(SDeconnecterUtilisateur) + u" '" + DepuisQString(TexteIdentite(U)) + u"' ?";
        break;
      case GP_ServeurHttp:
        Question = Texte(SDeconnecterServeurHttp);
        break;
      case GP_Relais:
        Question = Texte(SDeconnecterRelais);
        break;
      default:
        return;
    }
  } else {
    Question = Texte(SDeconnecterSelection);
  }
  if (AfficherMessage(true, Question, u"", GBM_Confirmation, BM_Oui | BM_Non) != mrYes) return;
  // The records are read before any disconnection: the server's events refill the table.
  std::vector<Cardinal> Idents;
  for (auto It = Lignes.rbegin(); It != Lignes.rend(); ++It) {
    TypeAffUtilisateurConnecte U;
    if (Enregistrement(*It, U) && EstDeconnectable(U)) Idents.push_back(U.IdentConnexion);
  }
  for (Cardinal Ident : Idents)
    if (FAction) FAction->DeconnecterClient(Ident, MDA_DeconnexionParAdministrateur);
}

void TFrameUtilisateurConnecte::ConstruireMenu(QMenu* AMenu) {
  ViderPopupMenu(AMenu);
  const std::vector<int> Lignes = LignesSelectionnees();
  if (Lignes.empty()) return;
  QString Libelle;
  bool Actif = true;
  if (Lignes.size() == 1) {
    TypeAffUtilisateurConnecte U;
    Enregistrement(Lignes.front(), U);
    Libelle = VersQString(Texte(SMenuDeconnecter));
    if (EstRelais(U))
      Libelle += VersQString(Texte(SMenuDeconnecterLe));
    else if (U.GenreClient == GP_Client)
      Libelle += VersQString(Texte(SMenuDeconnecterUtilisateur));
    Libelle += TexteIdentite(U);
    Actif = U.Protocole == TCP && U.IdentConnexion != FIdentPropre;
  } else {
    Libelle = VersQString(Texte(SMenuDeconnecterSelection));
  }
  QAction* Action = AMenu->addAction(Libelle);
  Action->setEnabled(Actif);
  QObject::connect(Action, &QAction::triggered, this, [this] { DeconnecterSelection(); });
}

}  // namespace qv
