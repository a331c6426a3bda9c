/*
 * Creates, changes and deletes a pupil's dossiers and the rows that tie absences, punishments,
 * communications and the like to them. TraiterSaisie gathers the pupil, the user and his rights
 * into a context that the other methods only read. New subjects are made first, then each dossier
 * is treated, and each dossier treats its own rows. LireDossier and LireCommunication fill records
 * for both creation and change. Services are called directly, so an error raised by one leaves the
 * whole run.
 */
#include "webentry/SaisieHttpDossiersVieScolaire.h"

#include "core/objets/Domaine.h"
#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/life/ServiceElementDossier.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/life/ServiceObjetDossier.interface.h"
#include "school/tables/assessment/Requetes_EquipePedagogique.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_Sanction.h"
#include "school/tables/communication/TableDor_Communication.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "webentry/ResultatSaisieHttp.h"
#include "webentry/XmlDonnee.h"

namespace qv {

namespace {

// The resource kind of the articles an element row of that kind links.
TypeHttpRessource RessourceDeGenreElement(TypeGenreElementDossier AGenre) {
  // Lets TraiterElement compare a row's kind with the kind its linked article declares: a
  // GE_Retard row accepts only HttpRessource_Retard. A value outside the enumeration falls through
  // to HttpRessource_Aucune.
  switch (AGenre) {
    case GE_Absence: return HttpRessource_Absence;
    case GE_Retard: return HttpRessource_Retard;
    case GE_Dispense: return HttpRessource_Dispense;
    case GE_Punition: return HttpRessource_Punition;
    case GE_Sanction: return HttpRessource_Sanction;
    case GE_Communication: return HttpRessource_Communication;
  }
  return HttpRessource_Aucune;
}

// The pupil of an article of table T, 0 when it does not exist.
template <class T>
Cardinal EleveDe(const TBaseXiVlt& ABase, Cardinal ANumero) {
  // Any table used here must offer a TEnregistrement type with a NumeroEleve field, or the
  // template does not compile.
  typename T::TEnregistrement R{};
  return ABase.Table<T>()->LireSiExiste(ANumero, R) ? R.NumeroEleve : 0;
}
}  // namespace

// An unknown kind or a missing article gives 0, which can never equal the context's pupil since
// TraiterSaisie stops when that is 0. The ownership test in TraiterElement therefore refuses both.
Cardinal TSaisieHttpDossiersVieScolaire::EleveDElement(Cardinal AGenre, Cardinal N) const {
  switch (static_cast<TypeGenreElementDossier>(AGenre)) {
    case GE_Absence: return EleveDe<TXiAbsenceEleve>(*FBaseXi, N);
    case GE_Retard: return EleveDe<TXiRetard>(*FBaseXi, N);
    case GE_Dispense: return EleveDe<TXiDispense>(*FBaseXi, N);
    case GE_Punition: return EleveDe<TXiPunition>(*FBaseXi, N);
    case GE_Sanction: return EleveDe<TXiSanction>(*FBaseXi, N);
    case GE_Communication: return EleveDe<TXiCommunication>(*FBaseXi, N);
  }
  return 0;
}

void TSaisieHttpDossiersVieScolaire::TraiterSaisie(const TypeParametresHttpSaisie& P, TRef<IResultat>&) {
  if (P.GenreUtilisateur != HttpRessource_Enseignant || P.NumeroUtilisateur == 0) TSaisieHttp::LeverDroitsInsuffisants();
  TypeContexte C;
  C.Racine = P.NoeudParametres;
  C.Utilisateur = P.NumeroUtilisateur;
  C.Eleve = NumeroVerifie(*FXmlDonnee->FEleve, C.Racine, u"Eleve");
  if (C.Eleve == 0) return;
  // Professeur stays 0 when the member is not an existing teacher, and TraiterDossier then creates
  // no dossier.
  if (FBaseXi->Table<TXiProfesseur>()->ArticleExiste(P.NumeroMembre)) C.Professeur = P.NumeroMembre;
  const TypeAutorisationModeEnseignant Droits = DroitsInternetProfesseur(P);
  C.PeutCreer = Droits.CreerDossierVieScolaire;
  C.PeutModifier = Droits.ModifierDossierVieScolaire;
  const auto* Equipes = FBaseXi->Requetes<TRequetesEquipePedagogique>();
  // When the team query is not available, the user counts as outside the team and no dossier is
  // treated.
  const bool DansLEquipe =
      Equipes && Equipes->EquipePedagogiqueDEleve(C.Eleve, DomaineAnneeComplete, nullptr, 0, false, true)
                     .Contient(P.NumeroUtilisateur);

  // Must run before the dossiers are read: it replaces provisional subject numbers in the request.
  // If a new subject numbered 5 is created as 812, a dossier whose Motif names 5 then reads 812.
  TraiterCategories(C);
  TNoeudXml Liste;
  if (!FXmlDonnee->FUtilitaire->GetNoeud(Liste, C.Racine, u"ListeDossiers")) return;
  for (const TNoeudXml& D : ElementsVerifies(Liste, u"Dossier"))
    if (DansLEquipe) TraiterDossier(C, D);
}

void TSaisieHttpDossiersVieScolaire::TraiterCategories(const TypeContexte& C) const {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  const TXmlUtilitaireXiVlt& Objets = *FXmlDonnee->FObjetDossier;
  TNoeudXml Liste;
  if (!U.GetNoeud(Liste, C.Racine, u"ListeCategories")) return;
  for (const TNoeudXml& Categorie : ElementsVerifies(Liste, u"Categorie")) {
    TypeGenreCategorieDossier Genre = CD_Comportement;
    const bool AvecGenre = U.GetGenreEnum(Genre, Categorie, u"");
    for (const TNoeudXml& M : ElementsVerifies(Categorie, u"Motif")) {
      if (EtatDe(Objets, M) != XmlEtatNoeud_Creation) continue;
      // The category's kind is required only once a subject is to be created, so a category
      // without a kind passes when none of its subjects is in creation.
      VerifierXml(AvecGenre);
      TypeObjetDossier R{};
      FBaseXi->Table<TXiObjetDossier>()->InitialiserContenu(R);
      R.GenreCategorieDossier = Genre;
      R.DossierObligatoire = false;
      Objets.GetLibelle(R.Libelle, M, u"");
      Cardinal Cree = 0;
      GetServiceObjetDossier(FBaseXi->Services())->Creer(R, Cree);
      Objets.RemplacerNumerosVirtuelsDeNumeroDeNoeud(C.Racine, Cree, M, u"");
    }
  }
}

// Each field is reset before it is read, so on a change the element replaces the stored values as
// a whole: a dossier sent without Commentaire loses its old comment, and one without Publie is no
// longer published. The pupil and the teacher are left alone; they are the caller's to set or
// keep.
void TSaisieHttpDossiersVieScolaire::LireDossier(const TNoeudXml& X, TypeDossier& R) const {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  TypeGenreCategorieDossier Genre = CD_Comportement;
  U.GetGenreEnum(Genre, X, u"");
  R.GenreCategorieDossier = Genre;
  R.Commentaire.clear();
  U.GetString(R.Commentaire, X, u"Commentaire");
  R.DateDossier = 0;
  U.GetDateTime(R.DateDossier, X, u"Date", true);
  R.PublicationWeb = false;
  U.GetBoolean(R.PublicationWeb, X, u"Publie");
  R.NumeroObjetDossier = NumeroVerifie(*FXmlDonnee->FObjetDossier, X, u"Motif", false, true);
  R.NumeroPersonnel = NumeroVerifie(*FXmlDonnee->FPersonnel, X, u"RespAdmin");
  R.NumeroLieuDossier = NumeroVerifie(*FXmlDonnee->FLieuDossier, X, u"Lieu");
  R.NumeroVictime = NumeroVerifie(*FXmlDonnee->FActeurDossier, X, u"Victime");
  R.NumeroTemoin = NumeroVerifie(*FXmlDonnee->FActeurDossier, X, u"Temoin");
}

void TSaisieHttpDossiersVieScolaire::TraiterDossier(const TypeContexte& C, const TNoeudXml& X) const {
  const TXmlUtilitaireXiVlt& Dossiers = *FXmlDonnee->FDossier;
  const TypeXmlEtatNoeud Etat = EtatDe(Dossiers, X);
  const TRef<IServiceDossier> Service = GetServiceDossier(FBaseXi->Services());
  if (Etat == XmlEtatNoeud_Creation) {
    // Without the right or a known teacher the creation is dropped silently, and its rows with it.
    if (!C.PeutCreer || C.Professeur == 0) return;
    TypeDossier R{};
    FBaseXi->Table<TXiDossier>()->InitialiserContenu(R);
    LireDossier(X, R);
    // Pupil and teacher come from the context, never from the element, so a request cannot place a
    // dossier under another name.
    R.NumeroEleve = C.Eleve;
    R.NumeroProfesseur = C.Professeur;
    Cardinal Cree = 0;
    Service->CreerSurModele(R, Cree);
    // The rows need the new dossier's number, so they can only follow its creation.
    for (const TNoeudXml& E : ElementsVerifies(X, u"ElementDossier")) TraiterElement(C, E, Cree);
    return;
  }
  // A dossier in any other state is left with its rows unread: to change a single row, the request
  // must also mark its dossier as modified.
  if (Etat != XmlEtatNoeud_Modification && Etat != XmlEtatNoeud_Suppression) return;
  const Cardinal N = NumeroVerifie(Dossiers, X, u"", true);
  TypeDossier R = FBaseXi->Table<TXiDossier>()->Lire(N);
  if (R.NumeroEleve != C.Eleve) TSaisieHttp::LeverDroitsInsuffisants();
  // A dossier of another pupil has already raised; a lack of rights merely skips this one. Without
  // the right to change any, both conditions are needed: being its teacher and having the right to
  // create.
  if (!C.PeutModifier && !(R.NumeroProfesseur == C.Utilisateur && C.PeutCreer)) return;
  if (Etat == XmlEtatNoeud_Suppression) {
    Service->Supprimer(N);
    return;
  }
  // Written over the record just read, so fields LireDossier does not touch, such as pupil and
  // teacher, keep their stored values.
  LireDossier(X, R);
  Service->Modifier(N, R);
  for (const TNoeudXml& E : ElementsVerifies(X, u"ElementDossier")) TraiterElement(C, E, N);
}

void TSaisieHttpDossiersVieScolaire::LireCommunication(const TNoeudXml& X, TypeCommunication& R) const {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  R.Commentaire.clear();
  U.GetString(R.Commentaire, X, u"Commentaire");
  R.Date = 0;
  U.GetDateTime(R.Date, X, u"Date", true);
  R.Interlocuteur.clear();
  U.GetString(R.Interlocuteur, X, u"Interlocuteur");
  Boolean Reponse = false;
  U.GetBoolean(Reponse, X, u"EstReponseCourrier");
  TypeOrigineCreationMedia Origine = OCM_Utilisateur;
  U.GetGenreEnum(Origine, X, u"Type");
  // The request does not name the medium: it is looked up from the origin, OCM_Utilisateur unless
  // Type gives another, and the inverse of the reply flag. A reply to a letter thus passes false.
  R.NumeroMedia = FBaseXi->Table<TXiMedia>()->GetNumeroMediaInitial(Origine, !Reponse);
  R.NumeroPersonnel = NumeroVerifie(*FXmlDonnee->FPersonnel, X, u"RespAdmin");
}

void TSaisieHttpDossiersVieScolaire::TraiterElement(const TypeContexte& C, const TNoeudXml& X, Cardinal ADossier) const {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  const TXmlUtilitaireXiVlt& Lignes = *FXmlDonnee->FElementDossier;
  const TypeXmlEtatNoeud Etat = EtatDe(Lignes, X);
  Boolean Publie = false;
  U.GetBoolean(Publie, X, u"Publie");
  TNoeudXml Element;
  const bool AvecElement = U.GetNoeud(Element, X, u"Element");
  const TRef<IServiceElementDossier> Service = GetServiceElementDossier(FBaseXi->Services());

  if (Etat == XmlEtatNoeud_Creation) {
    TypeGenreElementDossier Genre = GE_Absence;
    VerifierXml(U.GetGenreEnum(Genre, X, u""));
    Cardinal Numero = 0;
    // A communication is the one kind whose article is created along with the row; for the others
    // the row links an article that already exists.
    if (Genre == GE_Communication) {
      if (AvecElement) {
        TypeCommunication R{};
        FBaseXi->Table<TXiCommunication>()->InitialiserContenu(R);
        LireCommunication(Element, R);
        R.NumeroEleve = C.Eleve;
        GetServiceCommunication(FBaseXi->Services())->Creer(R, Numero);
      }
    } else if (AvecElement) {
      // The article linked is of the element's kind, and the pupil's.
      TypeHttpRessource Ressource = HttpRessource_Aucune;
      // This comes before the number is read because Ressource chooses the reader: the declared
      // kind must match the row's kind, or the number would be looked up in the wrong table.
      VerifierXml(U.GetGenreEnum(Ressource, Element, u"") && Ressource == RessourceDeGenreElement(Genre));
      Numero = NumeroVerifie(*FXmlDonnee->LecteurDeRessource(Ressource), Element, u"");
      if (Numero != 0 && EleveDElement(Genre, Numero) != C.Eleve) TSaisieHttp::LeverDroitsInsuffisants();
    }
    // With no article made or named, no row is created, so a row made here always has a non-zero
    // NumeroElement.
    if (Numero == 0) return;
    TypeElementDossier R{};
    FBaseXi->Table<TXiElementDossier>()->InitialiserContenu(R);
    R.NumeroDossier = ADossier;
    R.GenreElement = Genre;
    R.NumeroElement = Numero;
    R.PublicationWeb = Publie;
    Cardinal Cree = 0;
    Service->CreerSurModele(R, Cree);
    return;
  }
  if (Etat != XmlEtatNoeud_Modification && Etat != XmlEtatNoeud_Suppression) return;
  const Cardinal N = NumeroVerifie(Lignes, X, u"", true);
  const TypeElementDossier Ligne = FBaseXi->Table<TXiElementDossier>()->Lire(N);
  // TraiterDossier has already tied ADossier to the pupil, so matching the row to that dossier
  // ties the row to him as well.
  if (Ligne.NumeroDossier != ADossier) TSaisieHttp::LeverDroitsInsuffisants();
  const auto& Communications = *FBaseXi->Table<TXiCommunication>();
  if (Etat == XmlEtatNoeud_Modification) {
    // Only publication can change on a row; its kind and linked article are fixed at creation. A
    // communication's content is rewritten only when its own Element is also marked as modified.
    Service->ModifierPublicationWeb(N, Publie);
    TypeCommunication R{};
    if (Ligne.GenreElement == GE_Communication && AvecElement &&
        EtatDe(Lignes, Element) == XmlEtatNoeud_Modification && Communications.LireSiExiste(Ligne.NumeroElement, R)) {
      LireCommunication(Element, R);
      GetServiceCommunication(FBaseXi->Services())->Modifier(Ligne.NumeroElement, R);
    }
    return;
  }
  // What is deleted depends on the kind. A punishment with a dossier subject is itself deleted,
  // with no separate call for the row; without one, only the row goes.
  switch (Ligne.GenreElement) {
    case GE_Punition:
      if (FBaseXi->Table<TXiPunition>()->AvecObjetDossier(Ligne.NumeroElement))
        GetServicePunition(FBaseXi->Services())->Supprimer(Ligne.NumeroElement);
      else
        Service->Supprimer(N);
      break;
    case GE_Communication:
      // The row goes before the communication it points to. Ligne was read beforehand, so the
      // number is still at hand, and the existence test covers a communication already gone.
      Service->Supprimer(N);
      if (Communications.ArticleExiste(Ligne.NumeroElement))
        GetServiceCommunication(FBaseXi->Services())->Supprimer(Ligne.NumeroElement);
      break;
    // For absences, late arrivals, exemptions and sanctions only the row is deleted; no call is
    // made on the article itself.
    default: Service->Supprimer(N); break;
  }
}

}  // namespace qv
