/*
 * Applies one homework-book request to the database, going down from the request to its book
 * entries, then to their contents and homework items, and last to attached documents and pupils.
 * The course is checked before the first write, and an existing entry or element is checked again
 * through its own number before it is changed. The parameters travel in a TypeParametres, which
 * receives the entry's number before its elements are treated. Writes go through guarded service
 * calls, while reads come straight from the tables, so a later step works on what an earlier one
 * stored.
 */
#include "webentry/SaisieHttpCahierDeTexte.h"

#include "core/objets/Domaine.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/teaching/ServiceCahierDeTexte.interface.h"
#include "school/services/teaching/ServiceContenuDeCours.interface.h"
#include "school/services/teaching/ServiceRelationCahierDeTexteElement.interface.h"
#include "school/services/teaching/ServiceRelationDocumentJointTAF.interface.h"
#include "school/services/core/ServiceTravailAFaire.interface.h"
#include "school/services/life/ServiceRelationTravailAFaireEleve.interface.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/teaching/TableDor_RelationDocumentJointTAF.h"
#include "school/tables/timetable/TableDor_RelationDossierProgressionElement.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"
#include "webentry/RelationTravailAFaireEleve.h"
#include "webentry/XmlDonnee.h"

namespace qv {

namespace {
// The highest week a request may name.
constexpr Cardinal CSemaineMax = 55;

// The two states after which an element is still there to receive documents; Aucun and Suppression
// both give false.
bool EstCreationOuModification(TypeXmlEtatNoeud E) { return E == XmlEtatNoeud_Creation || E == XmlEtatNoeud_Modification; }
}  // namespace

void TSaisieHttpCahierDeTextes::TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>&) {
  TypeParametres P;
  P.NumeroUtilisateur = AParametres.NumeroUtilisateur;
  P.DictionnaireFlux = AParametres.DictionnaireFlux;
  P.Noeud = AParametres.NoeudParametres;
  P.NumeroCours = NumeroVerifie(*FXmlDonnee->FCours, P.Noeud, u"Cours", true);
  VerifierXml(CardinalVerifie(P.NumeroSemaine, P.Noeud, u"NumeroSemaine", CSemaineMax));
  // Course, week and ownership are all settled before the first write, so a request refused on one
  // of them has changed nothing.
  VerifierProfesseurDuCours(AParametres, P.NumeroCours);

  // Must run before the entries: the number of a newly created category is put into the request
  // tree, where TraiterContenu later reads Categorie.
  TraiterCategoriesEtModeles(P);
  TNoeudXml Liste;
  if (FXmlDonnee->FUtilitaire->GetNoeud(Liste, P.Noeud, u"ListeCahierDeTextes"))
    for (const TNoeudXml& C : ElementsVerifies(Liste, u"CahierDeTextes")) TraiterCahierDeTextes(AParametres, P, C);
  // Comes last because it handles just the files being changed or deleted. Files being created are
  // handled earlier, by TraiterDocumentsJoints, when an element's document refers to them.
  TraiterListeFichiers(P);
}

void TSaisieHttpCahierDeTextes::VerifierElementDuProfesseur(const TypeParametresHttpSaisie& AParametres,
                                                            TypeGenreElementCDT AGenre, Cardinal AElement) const {
  const auto& Liens = *FBaseXi->Table<TXiRelationCahierDeTexteElement>();
  const auto& Cahiers = *FBaseXi->Table<TXiCahierDeTexte>();
  // Goes from each link to its book entry and on to that entry's course. An element linked to two
  // entries is checked twice, and one course that is not the teacher's is enough to refuse it.
  for (Cardinal L : Liens.NumerosRelationsDeElement(AElement, AGenre))
    VerifierProfesseurDuCours(AParametres, Cahiers.Lire(Liens.Lire(L).NumeroCahierDeTexte).NumeroCours);
}

// P is taken by value so that the entry number written below stays with this entry; the next entry
// starts again from the caller's copy.
void TSaisieHttpCahierDeTextes::TraiterCahierDeTextes(const TypeParametresHttpSaisie& AParametres, TypeParametres P,
                                                      const TNoeudXml& C) const {
  const TXmlUtilitaireXiVlt& Cahiers = *FXmlDonnee->FCahierDeTexte;
  const TypeXmlEtatNoeud Etat = EtatDe(Cahiers, C);
  // An entry without a state is left with its whole subtree unread, so a change to one of its
  // elements takes effect only if the entry itself is marked as created or modified.
  if (Etat == XmlEtatNoeud_Aucun) return;
  Cardinal N = 0;
  if (Etat != XmlEtatNoeud_Creation) {
    N = NumeroVerifie(Cahiers, C, u"", true);
    // The request's course was checked already, but N is a separate number from the request and
    // may name an entry of another course, so the entry's own course is checked too.
    VerifierProfesseurDuCours(AParametres, FBaseXi->Table<TXiCahierDeTexte>()->Lire(N).NumeroCours);
  }
  if (Etat == XmlEtatNoeud_Suppression) {
    AppelGarde(&GetServiceCahierDeTexte, [&](IServiceCahierDeTexte& S) { S.Supprimer(N, true); });
    // The elements listed under a deleted entry are not read.
    return;
  }
  if (Etat == XmlEtatNoeud_Creation) {
    // The service takes a set of weeks; here it holds the single requested one, so week 12 gives
    // the set {12}.
    TypeDomaine Semaine;
    Semaine.Inclure(static_cast<Integer>(P.NumeroSemaine));
    if (!AppelGardeCreation<TXiCahierDeTexte>(&GetServiceCahierDeTexte, [&](IServiceCahierDeTexte& S, Cardinal& Cree) {
          S.Creer(P.NumeroCours, Semaine, Cree);
          N = Cree;
        }))
      N = 0;
  }
  // The elements' creation calls, their relation lookups and the attached documents' binder all
  // read the entry's number from here, so it must be set before the loops below.
  P.NumeroCahierDeTextes = N;
  // Starts at false, and the publication is written for modifications as well as creations: an
  // entry sent without Publie ends up unpublished.
  Boolean Publie = false;
  FXmlDonnee->FUtilitaire->GetBoolean(Publie, C, u"Publie");
  AppelGarde(&GetServiceCahierDeTexte, [&](IServiceCahierDeTexte& S) { S.ModifierPublication(N, Publie); });

  TNoeudXml Contenus, Travaux;
  FXmlDonnee->FUtilitaire->GetNoeud(Contenus, C, u"Contenus");
  FXmlDonnee->FUtilitaire->GetNoeud(Travaux, C, u"ListeTravauxAFaire");
  // Both lists are extracted once, before any element is written, and serve the two passes.
  const std::vector<TNoeudXml> LContenus = ElementsVerifies(Contenus, u"Contenu");
  const std::vector<TNoeudXml> LTravaux = ElementsVerifies(Travaux, u"TravailAFaire");
  // Creations and changes first, then deletions; contents before homework each time.
  for (const bool Suppressions : {false, true}) {
    // Selects the elements of the current pass. With states creation, deletion, modification in
    // that order, the first pass takes the first and third, the second pass takes the second. An
    // element in state Aucun is taken by neither.
    const auto Garder = [&](const TNoeudXml& E) {
      const TypeXmlEtatNoeud S = EtatDe(Cahiers, E);
      return Suppressions ? S == XmlEtatNoeud_Suppression : EstCreationOuModification(S);
    };
    for (const TNoeudXml& E : LContenus)
      if (Garder(E)) TraiterContenu(AParametres, P, E);
    for (const TNoeudXml& E : LTravaux)
      if (Garder(E)) TraiterTravailAFaire(AParametres, P, E);
  }
}

void TSaisieHttpCahierDeTextes::TraiterContenu(const TypeParametresHttpSaisie& AParametres, const TypeParametres& P,
                                               const TNoeudXml& E) const {
  const TXmlUtilitaireXiVlt& Contenus = *FXmlDonnee->FContenuDeCours;
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  const TypeXmlEtatNoeud Etat = EtatDe(Contenus, E);
  String Titre, Descriptif;
  Contenus.GetLibelle(Titre, E, u"");
  U.GetString(Descriptif, E, u"Descriptif");
  // Read whatever the state, so a malformed category number is refused even on a deletion, which
  // makes no use of it.
  const Cardinal Categorie = NumeroVerifie(*FXmlDonnee->FCategorieCahierDeTexte, E, u"Categorie", false, true);
  Cardinal N = 0;
  if (Etat != XmlEtatNoeud_Creation) {
    N = NumeroVerifie(Contenus, E, u"", true);
    // Must precede the switch, whose modification and deletion branches write to N without another
    // check.
    VerifierElementDuProfesseur(AParametres, tGECDT_ContenuDeCours, N);
  }
  switch (Etat) {
    case XmlEtatNoeud_Creation: {
      if (!AppelGardeCreation<TXiContenuDeCours>(&GetServiceContenuDeCours, [&](IServiceContenuDeCours& S, Cardinal& Cree) {
            S.CreerDeCahierDeTexte(P.NumeroCahierDeTextes, Categorie, Titre, Descriptif, Cree);
            N = Cree;
          }))
        return;
      const Cardinal Reference = NumeroVerifie(Contenus, E, u"referenceProgression");
      // Without a progression reference the creation is complete; the break still leads to the
      // attached documents.
      if (Reference == 0) break;
      // Looks up the link between this book entry and the new content, which is why the content
      // has to be created first. That link, not the content, records the progression folder.
      const Cardinal Relation = FBaseXi->Table<TXiRelationCahierDeTexteElement>()->ChercherRelation(
          P.NumeroCahierDeTextes, tGECDT_ContenuDeCours, N);
      const Cardinal Dossier =
          FBaseXi->Table<TXiRelationDossierProgressionElement>()->NumeroRelationDeElement(Reference, tGECDT_ContenuDeCours);
      // A referenced content held by no folder gives 0, and the link is then left as it is.
      if (Dossier != 0)
        AppelGarde(&GetServiceRelationCahierDeTexteElement, [&](IServiceRelationCahierDeTexteElement& S) {
          S.ModifierRelationDossierProgressionElement(Relation, Dossier);
        });
      Boolean Copie = false;
      TypeContenuDeCours Modele{};
      // The copy replaces the description and category just sent with those of the referenced
      // content; Libelle is the description, as the modification branch shows. The title from the
      // request is kept. If the referenced content no longer exists, the new one keeps what was
      // sent.
      if (U.GetBoolean(Copie, E, u"copieReference") && Copie &&
          FBaseXi->Table<TXiContenuDeCours>()->LireSiExiste(Reference, Modele)) {
        AppelGarde(&GetServiceContenuDeCours, [&](IServiceContenuDeCours& S) {
          S.ModifierLibelle(N, Modele.Libelle);
          S.ModifierCategorie(N, Modele.NumeroCategorie);
        });
        // Links the reference's own documents to N by their numbers, one guarded call per
        // document.
        for (Cardinal Document :
             FBaseXi->Table<TXiRelationDocumentJointTAF>()->GetDocumentsDElement(Reference, tGECDT_ContenuDeCours))
          AppelGarde(&GetServiceRelationDocumentJointTAF, [&](IServiceRelationDocumentJointTAF& S) {
            Cardinal Cree = 0;
            S.Creer(Document, tGECDT_ContenuDeCours, N, Cree);
          });
      }
      break;
    }
    case XmlEtatNoeud_Modification: {
      // The record is read whole and three fields are replaced, so the service receives the stored
      // values for the others.
      TypeContenuDeCours R = FBaseXi->Table<TXiContenuDeCours>()->Lire(N);
      R.Titre = Titre;
      R.Libelle = Descriptif;
      R.NumeroCategorie = Categorie;
      AppelGarde(&GetServiceContenuDeCours, [&](IServiceContenuDeCours& S) { S.ModifierSurModele(N, R); });
      break;
    }
    case XmlEtatNoeud_Suppression:
      AppelGarde(&GetServiceContenuDeCours, [&](IServiceContenuDeCours& S) { S.Supprimer(N, true); });
      // Returns instead of breaking, so that no document is attached to the deleted content.
      return;
    default: return;
  }
  TraiterDocumentsJoints(P, E, tGECDT_ContenuDeCours, N);
}

void TSaisieHttpCahierDeTextes::TraiterTravailAFaire(const TypeParametresHttpSaisie& AParametres,
                                                     const TypeParametres& P, const TNoeudXml& E) const {
  const TXmlUtilitaireXiVlt& Travaux = *FXmlDonnee->FTravailAFaire;
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  const TypeXmlEtatNoeud Etat = EtatDe(Travaux, E);
  if (Etat == XmlEtatNoeud_Aucun) return;
  String Descriptif;
  U.GetString(Descriptif, E, u"Descriptif");
  TDateTime Date = 0;
  U.GetDateTime(Date, E, u"Date", false);
  Cardinal N = 0;
  if (Etat != XmlEtatNoeud_Creation) {
    N = NumeroVerifie(Travaux, E, u"", true);
    VerifierElementDuProfesseur(AParametres, tGECDT_TravailAFaire, N);
  }
  switch (Etat) {
    case XmlEtatNoeud_Creation: {
      TypeGenreTravailAFaire Genre = G0_Tous;
      U.GetGenreEnum(Genre, E, u"");
      if (!AppelGardeCreation<TXiTravailAFaire>(&GetServiceTravailAFaire, [&](IServiceTravailAFaire& S, Cardinal& Cree) {
            S.CreerDeCahierDeTexte(P.NumeroCahierDeTextes, Genre, Descriptif, Date, Cree);
            N = Cree;
          }))
        N = 0;
      const Cardinal Reference = NumeroVerifie(Travaux, E, u"referenceProgression");
      if (N != 0 && Reference != 0) {
        const Cardinal Relation = FBaseXi->Table<TXiRelationCahierDeTexteElement>()->ChercherRelation(
            P.NumeroCahierDeTextes, tGECDT_TravailAFaire, N);
        const TCardinalDynArray Dossiers =
            FBaseXi->Table<TXiRelationDossierProgressionElement>()->NumerosRelationsDeElement(Reference, tGECDT_TravailAFaire);
        // The folder is recorded only when there is no doubt: a referenced item held by one folder
        // gives the link, while one held by two or by none gives nothing.
        if (Dossiers.size() == 1)
          AppelGarde(&GetServiceRelationCahierDeTexteElement, [&](IServiceRelationCahierDeTexteElement& S) {
            S.ModifierRelationDossierProgressionElement(Relation, Dossiers.front());
          });
      }
      break;
    }
    case XmlEtatNoeud_Modification:
      // Text and date are separate guarded calls, so a refusal of the first does not hold back the
      // second.
      AppelGarde(&GetServiceTravailAFaire, [&](IServiceTravailAFaire& S) { S.ModifierLibelle(N, Descriptif); });
      AppelGarde(&GetServiceTravailAFaire, [&](IServiceTravailAFaire& S) { S.ModifierDate(N, Date); });
      break;
    case XmlEtatNoeud_Suppression:
      AppelGarde(&GetServiceTravailAFaire, [&](IServiceTravailAFaire& S) { S.Supprimer(N, true); });
      break;
    default: break;
  }
  if (N != 0 && EstCreationOuModification(Etat)) TraiterDocumentsJoints(P, E, tGECDT_TravailAFaire, N);

  // The pupils, whatever the state: one added completes the item on its date.
  TNoeudXml Eleves;
  if (!U.GetNoeud(Eleves, E, u"ListeEleves")) return;
  TypeTravailAFaire Travail{};
  // Read again after the switch, so Travail.Date is the stored date and not the one sent. If the
  // request moves an item from the 12th to the 15th and the service accepts, an added pupil gets
  // the 15th. An item that is not found leaves Existe false and additions are skipped.
  const bool Existe = FBaseXi->Table<TXiTravailAFaire>()->LireSiExiste(N, Travail);
  for (const TNoeudXml& X : ElementsVerifies(Eleves, u"Eleve")) {
    const Cardinal Eleve = NumeroVerifie(*FXmlDonnee->FEleve, X, u"", true);
    const TypeXmlEtatNoeud EtatEleve = EtatDe(*FXmlDonnee->FEleve, X);
    if (EtatEleve == XmlEtatNoeud_Creation && Existe) {
      AppelGarde(&GetServiceRelationTravailAFaireEleve, [&](IServiceRelationTravailAFaireEleve& S) {
        Cardinal Cree = 0;
        S.Creer(Eleve, N, Travail.Date, Cree);
      });
    } else if (EtatEleve == XmlEtatNoeud_Suppression) {
      // A pupil with no link to the item gives 0, and the removal is passed over.
      if (const Cardinal Lien = TRelationTravailAFaireEleve::GetArticleNumero(Eleve, N))
        AppelGarde(&GetServiceRelationTravailAFaireEleve,
                   [&](IServiceRelationTravailAFaireEleve& S) { S.Supprimer(Lien); });
    }
  }
}

}  // namespace qv
