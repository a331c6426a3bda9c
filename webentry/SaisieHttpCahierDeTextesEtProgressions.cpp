/*
 * Holds the steps shared by the homework-book and progression entries: categories and homework
 * models, documents attached to an element, and changes to the files themselves. Categories come
 * first in a request, because each creation puts its real number into the request tree read by the
 * later steps. Attaching documents matches an element's entries with the request's file list and
 * creates the new files on the way; the separate file pass then deals with changed and deleted
 * ones. Both file paths use FluxAutorise to decide whether uploaded content may be taken.
 */
#include "webentry/SaisieHttpCahierDeTextesEtProgressions.h"

#include <cmath>

#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/lists/ServiceCategorieCahierDeTexte.interface.h"
#include "school/services/core/ServiceDocumentJointServeur.interface.h"
#include "school/services/communication/ServiceDocumentJoint.interface.h"
#include "school/services/core/ServiceModeleTravailAFaire.interface.h"
#include "school/services/teaching/ServiceRelationDocumentJointTAF.interface.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/lists/TableDor_CategorieCahierDeTexte.h"
#include "school/tables/communication/TableDor_DocumentJoint.h"
#include "school/tables/timetable/TableDor_ModeleTravailAFaire.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationDocumentJointTAF.h"
#include "webentry/DictionnaireFlux.h"
#include "webentry/ResultatSaisieHttp.h"
#include "webentry/XmlDonnee.h"

namespace qv {

namespace {
// Raises the insufficient-rights error instead of returning a result, so callers place it just
// before the write it protects.
void VerifierPropre(Cardinal AProprietaire, Cardinal AUtilisateur) {
  if (AProprietaire != AUtilisateur) TSaisieHttp::LeverDroitsInsuffisants();
}
}  // namespace

// Turns the setting into bytes by rounding its thousandth to a whole number of units of 1048576.
// 1000 gives 1048576; 2500 gives 2.5, rounded to 2, so 2097152; 3500 gives 4194304; 500 or less
// gives 0. The conversion to Int64 comes before the multiplication, so a large setting does not
// overflow 32 bits.
Int64 TSaisieHttpCahierDeTextesEtProgressions::TailleMaxDocument(Integer ATailleMaxDocJoint) {
  // Halves to even, as the setting has always been read.
  return static_cast<Int64>(std::nearbyint(ATailleMaxDocJoint / 1000.0)) * 1048576;
}

void TSaisieHttpCahierDeTextesEtProgressions::TraiterCategoriesEtModeles(const TypeParametres& P) const {
  const TXmlUtilitaireXiVlt& Categories = *FXmlDonnee->FCategorieCahierDeTexte;
  const TXmlUtilitaireXiVlt& Modeles = *FXmlDonnee->FModeleTravailAFaire;
  TNoeudXml Liste;
  if (FXmlDonnee->FUtilitaire->GetNoeud(Liste, P.Noeud, u"ListeCategories"))
    for (const TNoeudXml& C : ElementsVerifies(Liste, u"Categorie")) {
      TypeXmlEtatNoeud Etat = XmlEtatNoeud_Aucun;
      Categories.GetEtat(Etat, C, u"");
      String Libelle;
      Categories.GetLibelle(Libelle, C, u"");
      if (Etat == XmlEtatNoeud_Creation) {
        Cardinal Cree = 0;
        // The request tree is updated only when the guarded creation succeeds; after a refusal the
        // category's provisional number stays where it is.
        if (AppelGardeCreation<TXiCategorieCahierDeTexte>(&GetServiceCategorieCahierDeTexte,
                                                          [&](IServiceCategorieCahierDeTexte& S, Cardinal& N) {
                                                            S.Creer(Libelle, N);
                                                            Cree = N;
                                                          }))
          Categories.RemplacerNumerosVirtuelsDeNumeroDeNoeud(P.Noeud, Cree, C, u"");
        continue;
      }
      // The number is mandatory just for the two states that use it. In the other states it is
      // still read, but its absence is accepted.
      const Cardinal N = NumeroVerifie(Categories, C, u"", Etat == XmlEtatNoeud_Modification || Etat == XmlEtatNoeud_Suppression);
      if (Etat == XmlEtatNoeud_Modification)
        AppelGarde(&GetServiceCategorieCahierDeTexte, [&](IServiceCategorieCahierDeTexte& S) { S.ModifierLibelle(N, Libelle); });
      else if (Etat == XmlEtatNoeud_Suppression)
        AppelGarde(&GetServiceCategorieCahierDeTexte, [&](IServiceCategorieCahierDeTexte& S) { S.Supprimer(N); });
    }
  if (FXmlDonnee->FUtilitaire->GetNoeud(Liste, P.Noeud, u"ListeModeles"))
    for (const TNoeudXml& M : ElementsVerifies(Liste, u"Modele")) {
      TypeXmlEtatNoeud Etat = XmlEtatNoeud_Aucun;
      Modeles.GetEtat(Etat, M, u"");
      String Libelle;
      Modeles.GetLibelle(Libelle, M, u"");
      if (Etat == XmlEtatNoeud_Creation) {
        TypeGenreTravailAFaire Genre = G0_Tous;
        FXmlDonnee->FUtilitaire->GetGenreEnum(Genre, M, u"");
        Cardinal Cree = 0;
        if (AppelGardeCreation<TXiModeleTravailAFaire>(&GetServiceModeleTravailAFaire,
                                                       [&](IServiceModeleTravailAFaire& S, Cardinal& N) {
                                                         // A model is created under the requesting user,
                                                         // which is the owner compared below before a
                                                         // modification or deletion.
                                                         S.Creer(P.NumeroUtilisateur, Libelle, Genre, N);
                                                         Cree = N;
                                                       }))
          Modeles.RemplacerNumerosVirtuelsDeNumeroDeNoeud(P.Noeud, Cree, M, u"");
        continue;
      }
      // Two states remain after this line, which lets the lambda below treat everything that is
      // not a modification as a deletion.
      if (Etat != XmlEtatNoeud_Modification && Etat != XmlEtatNoeud_Suppression) continue;
      const Cardinal N = NumeroVerifie(Modeles, M, u"", true);
      VerifierPropre(FBaseXi->Table<TXiModeleTravailAFaire>()->Lire(N).NumeroProfesseur, P.NumeroUtilisateur);
      AppelGarde(&GetServiceModeleTravailAFaire, [&](IServiceModeleTravailAFaire& S) {
        if (Etat == XmlEtatNoeud_Modification)
          S.ModifierLibelle(N, Libelle);
        else
          S.Supprimer(N);
      });
    }
}

// Gives three outcomes: false when the file is refused, true with a null AFlux when there is no
// uploaded content to take, as for a link, and true with the stream when it is accepted. Callers
// must therefore test AFlux as well as the result. The stream is borrowed from the request's
// dictionary and is not released here.
bool TSaisieHttpCahierDeTextesEtProgressions::FluxAutorise(const TypeParametres& P, const TNoeudXml& F,
                                                           TFluxSerialisable*& AFlux) const {
  AFlux = nullptr;
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  TypeNatureLienExterne Nature = DJ_URL;
  U.GetGenreEnum(Nature, F, u"");
  String Nom;
  U.GetString(Nom, F, u"IDFichier");
  // The teacher's rights and the size limit concern uploaded content, so a link, or a file entry
  // without a stream name, is accepted before they are read.
  if (Nature != DJ_Fichier || Nom.empty()) return true;
  TypeProfesseur Professeur{};
  TypeAutorisationProfesseur Droits{};
  // The rights are found in two steps, from the user to his teacher record and from there to its
  // authorisation record; if either is missing, the file is refused.
  if (!FBaseXi->Table<TXiProfesseur>()->LireSiExiste(P.NumeroUtilisateur, Professeur) ||
      !FBaseXi->Table<TXiAutorisationProfesseur>()->LireSiExiste(Professeur.NumeroAutorisation, Droits))
    return false;
  const auto& Cahier = Droits.AutInternet.AutCahierDeTexte;
  if (!Cahier.JoindreDocument || !P.DictionnaireFlux) return false;
  TFluxSerialisable* Flux = P.DictionnaireFlux->GetFlux(Nom);
  // The limit is inclusive: with a setting of 1000, a stream of 1048576 bytes passes and one of
  // 1048577 is refused.
  if (!Flux || Flux->GetSize() > TailleMaxDocument(Cahier.TailleMaxDocJoint)) return false;
  // Assigned after the last check, so a refusal leaves the caller with null.
  AFlux = Flux;
  return true;
}

// Form for the homework book: the binder is the current book entry, so P.NumeroCahierDeTextes must
// be set before the call.
void TSaisieHttpCahierDeTextesEtProgressions::TraiterDocumentsJoints(const TypeParametres& P, const TNoeudXml& AElement,
                                                                     TypeGenreElementCDT AGenre,
                                                                     Cardinal ANumeroElement) const {
  TypeClasseurEdition Classeur{};
  Classeur.Genre = GCE_CahierDeTexte;
  Classeur.NumeroClasseur = P.NumeroCahierDeTextes;
  TraiterDocumentsJoints(P, AElement, AGenre, ANumeroElement, Classeur);
}

// General form, where the caller names the binder. For each listed document, the matching file's
// state is looked at first; the document's own state counts only when that file is not being
// created.
void TSaisieHttpCahierDeTextesEtProgressions::TraiterDocumentsJoints(const TypeParametres& P, const TNoeudXml& AElement,
                                                                     TypeGenreElementCDT AGenre, Cardinal ANumeroElement,
                                                                     const TypeClasseurEdition& Classeur) const {
  const TXmlUtilitaireXiVlt& Documents = *FXmlDonnee->FDocumentJoint;
  TNoeudXml Liste, Fichiers;
  if (!FXmlDonnee->FUtilitaire->GetNoeud(Liste, AElement, u"ListeDocumentsJoints")) return;
  FXmlDonnee->FUtilitaire->GetNoeud(Fichiers, P.Noeud, u"ListeFichiers");
  for (const TNoeudXml& D : ElementsVerifies(Liste, u"DocumentJoint")) {
    String Libelle;
    Documents.GetLibelle(Libelle, D, u"");
    // A document and its file are matched by label, not by number: a document labelled "plan"
    // finds the file entry labelled "plan". Without a file list or a match, F stays null and the
    // document is treated as an existing one.
    const TNoeudXml F = Fichiers.EstNul() ? TNoeudXml() : Documents.GetCategorieParLibelle(Fichiers, u"Fichier", Libelle);
    TypeXmlEtatNoeud EtatFichier = XmlEtatNoeud_Aucun;
    if (!F.EstNul()) Documents.GetEtat(EtatFichier, F, u"");
    // One of the two numbers is filled according to the kind: homework item 42 gives Contenu 0 and
    // Travail 42.
    Cardinal Contenu = AGenre == tGECDT_ContenuDeCours ? ANumeroElement : 0;
    Cardinal Travail = AGenre == tGECDT_TravailAFaire ? ANumeroElement : 0;
    Cardinal Cahier = 0, Dossier = 0;
    if (EtatFichier == XmlEtatNoeud_Creation) {
      TFluxSerialisable* Flux = nullptr;
      // A refused file skips this one document without an error; the following documents are still
      // treated.
      if (!FluxAutorise(P, F, Flux)) continue;
      TypeNatureLienExterne Nature = DJ_URL;
      FXmlDonnee->FUtilitaire->GetGenreEnum(Nature, F, u"");
      String LibelleFichier;
      Documents.GetLibelle(LibelleFichier, F, u"");
      Cardinal Cree = 0;
      if (AppelGardeCreation<TXiDocumentJoint>(&GetServiceDocumentJoint, [&](IServiceDocumentJoint& S, Cardinal& N) {
            // The stream may have been read before, so it is rewound for the service to store it
            // from its first byte. It is null for a link.
            if (Flux) Flux->SetPosition(0);
            // Creates the document and attaches it to the element in one call, so the loop moves
            // on without looking at the document's own state.
            S.CreerAvecElement(P.NumeroUtilisateur, u"", LibelleFichier, Flux, Nature, AGenre, Contenu, Travail, Classeur,
                               Cahier, Dossier, N);
            Cree = N;
          }))
        Documents.RemplacerNumerosVirtuelsDeNumeroDeNoeud(P.Noeud, Cree, F, u"");
      continue;
    }
    TypeXmlEtatNoeud Etat = XmlEtatNoeud_Aucun;
    Documents.GetEtat(Etat, D, u"");
    if (Etat != XmlEtatNoeud_Creation && Etat != XmlEtatNoeud_Suppression) continue;
    const Cardinal N = NumeroVerifie(Documents, D, u"", false, true);
    // A document without a number has nothing to attach or detach, and is skipped.
    if (N == 0) continue;
    if (Etat == XmlEtatNoeud_Creation) {
      // An existing document can be attached only by the teacher it belongs to.
      VerifierPropre(FBaseXi->Table<TXiDocumentJoint>()->Lire(N).NumeroProfesseur, P.NumeroUtilisateur);
      AppelGarde(&GetServiceDocumentJoint, [&](IServiceDocumentJoint& S) {
        S.AjouterAElement(N, AGenre, Contenu, Travail, Classeur, Cahier, Dossier);
      });
    } else if (const Cardinal Lien =
                   FBaseXi->Table<TXiRelationDocumentJointTAF>()->ChercherRelation(N, AGenre, ANumeroElement)) {
      // Detaching removes the link between this document and this element; the document itself is
      // deleted through the file list. If no link is found, nothing is done.
      AppelGarde(&GetServiceRelationDocumentJointTAF,
                 [&](IServiceRelationDocumentJointTAF& S) { S.Supprimer(Lien, true); });
    }
  }
}

// Treats the files for themselves, apart from the elements that use them. It runs on the request's
// top node and does nothing when there is no file list.
void TSaisieHttpCahierDeTextesEtProgressions::TraiterListeFichiers(const TypeParametres& P) const {
  const TXmlUtilitaireXiVlt& Documents = *FXmlDonnee->FDocumentJoint;
  TNoeudXml Liste;
  if (!FXmlDonnee->FUtilitaire->GetNoeud(Liste, P.Noeud, u"ListeFichiers")) return;
  for (const TNoeudXml& F : ElementsVerifies(Liste, u"Fichier")) {
    TypeXmlEtatNoeud Etat = XmlEtatNoeud_Aucun;
    Documents.GetEtat(Etat, F, u"");
    // Files in creation are left out because TraiterDocumentsJoints creates them, with the element
    // they belong to.
    if (Etat != XmlEtatNoeud_Modification && Etat != XmlEtatNoeud_Suppression) continue;
    const Cardinal N = NumeroVerifie(Documents, F, u"", true);
    // Checked once for both branches, before either the deletion or the change.
    VerifierPropre(FBaseXi->Table<TXiDocumentJoint>()->Lire(N).NumeroProfesseur, P.NumeroUtilisateur);
    if (Etat == XmlEtatNoeud_Suppression) {
      AppelGarde(&GetServiceDocumentJoint, [&](IServiceDocumentJoint& S) { S.Supprimer(N, true, true); });
      continue;
    }
    String Libelle;
    Documents.GetLibelle(Libelle, F, u"");
    // The label is changed before the content is examined, so a file whose new content is refused
    // is still renamed.
    AppelGarde(&GetServiceDocumentJoint, [&](IServiceDocumentJoint& S) { S.ModifierLibellePublie(N, Libelle); });
    TFluxSerialisable* Flux = nullptr;
    // The second test is needed because a link is authorised with a null stream; in that case the
    // stored content is left alone.
    if (FluxAutorise(P, F, Flux) && Flux)
      AppelGarde(&GetServiceDocumentJoint, [&](IServiceDocumentJoint& S) {
        Flux->SetPosition(0);
        S.Modifier(N, u"", Flux);
      });
  }
}

}  // namespace qv
