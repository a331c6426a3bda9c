/*
 * Runs four operations on attached documents through AppelGarde, which gets the service and runs a
 * lambda on it. The two that involve an element pass through AppelAvecElement, which spreads the
 * caller's single element number and holder over four local variables, lets the service work on
 * those by reference, then folds them back after a success. The renaming and the deletion have
 * nothing to read back and call AppelGarde directly.
 */
#include "school/services/timetable/AppelsGardesDocumentsJoints.h"

#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceDocumentJointServeur.interface.h"
#include "school/services/communication/ServiceDocumentJoint.interface.h"

namespace qv {

namespace {

// The operation's pairs from one element number and one holder, the call, then the element and
// the holder read back; nothing changes on a failure.
template <class F>
bool AppelAvecElement(Cardinal& ANumeroElement, TypeGenreElementCDT AGenre, TypeClasseurEdition& AClasseur,
                      F&& AAppel) {
  // At most one of the two carries the number: homework number 7 gives Contenu 0 and Travail 7. A
  // kind that is neither of these sends 0 in both.
  Cardinal Contenu = AGenre == tGECDT_ContenuDeCours ? ANumeroElement : 0;
  Cardinal Travail = AGenre == tGECDT_TravailAFaire ? ANumeroElement : 0;
  // The holder is split the same way by its genre: a folder numbered 12 gives Cahier 0 and Dossier
  // 12.
  Cardinal Cahier = AClasseur.Genre == GCE_CahierDeTexte ? AClasseur.NumeroClasseur : 0;
  Cardinal Dossier = AClasseur.Genre == GCE_Progression ? AClasseur.NumeroClasseur : 0;
  const TypeClasseurEdition Classeur = AClasseur;
  // The lambda sees only locals, so a call that fails halfway may have changed them without
  // touching the caller's variables.
  if (!AppelGarde(&GetServiceDocumentJoint,
                  [&](IServiceDocumentJoint& S) { AAppel(S, Contenu, Travail, Classeur, Cahier, Dossier); }))
    return false;
  // Taken as the call left it, 0 included, whereas the holder below keeps its own number when the
  // call leaves 0.
  ANumeroElement = AGenre == tGECDT_ContenuDeCours ? Contenu : Travail;
  // An entry holder that came in with number 0 takes 31 if the call set Cahier to 31.
  if (AClasseur.Genre == GCE_CahierDeTexte && Cahier != 0) AClasseur.NumeroClasseur = Cahier;
  if (AClasseur.Genre == GCE_Progression && Dossier != 0) AClasseur.NumeroClasseur = Dossier;
  return true;
}

}  // namespace

bool CreerDocumentJointAvecElement(Cardinal ANumeroProfesseur, const String& AAdressePhysique,
                                   const String& ALibellePublie, TFluxSerialisable* AStream,
                                   TypeNatureLienExterne ANatureDocument, Cardinal& ANumeroElement,
                                   TypeGenreElementCDT AGenreElementCDT, TypeClasseurEdition& AClasseur,
                                   Cardinal& ANumeroCree) {
  Cardinal Cree = 0;
  const bool Fait = AppelAvecElement(
      ANumeroElement, AGenreElementCDT, AClasseur,
      [&](IServiceDocumentJoint& S, Cardinal& AContenu, Cardinal& ATravail, const TypeClasseurEdition& AClasseurEnvoye,
          Cardinal& ACahier, Cardinal& ADossier) {
        // Cree is captured beside the operation's own arguments, because the helper knows only the
        // element and holder pairs.
        S.CreerAvecElement(ANumeroProfesseur, AAdressePhysique, ALibellePublie, AStream, ANatureDocument,
                           AGenreElementCDT, AContenu, ATravail, AClasseurEnvoye, ACahier, ADossier, Cree);
      });
  // Copied out only on success, so the caller's variable keeps its former value when the call
  // fails.
  if (Fait) ANumeroCree = Cree;
  return Fait;
}

bool AjouterDocumentJointAElement(Cardinal ANumeroDocumentJoint, Cardinal& ANumeroElement,
                                  TypeGenreElementCDT AGenreElementCDT, TypeClasseurEdition& AClasseur) {
  return AppelAvecElement(ANumeroElement, AGenreElementCDT, AClasseur,
                          [&](IServiceDocumentJoint& S, Cardinal& AContenu, Cardinal& ATravail,
                              const TypeClasseurEdition& AClasseurEnvoye, Cardinal& ACahier, Cardinal& ADossier) {
                            S.AjouterAElement(ANumeroDocumentJoint, AGenreElementCDT, AContenu, ATravail,
                                              AClasseurEnvoye, ACahier, ADossier);
                          });
}

bool ModifierDocumentJointLibellePublie(Cardinal ANumeroDocumentJoint, const String& ALibellePublie) {
  return AppelGarde(&GetServiceDocumentJoint,
                    [&](IServiceDocumentJoint& S) { S.ModifierLibellePublie(ANumeroDocumentJoint, ALibellePublie); });
}

bool SupprimerDocumentJoint(Cardinal ANumeroDocumentJoint, bool ASuppressionFichierExterne, bool ASuppressionElementCDT) {
  return AppelGarde(&GetServiceDocumentJoint, [&](IServiceDocumentJoint& S) {
    S.Supprimer(ANumeroDocumentJoint, ASuppressionFichierExterne, ASuppressionElementCDT);
  });
}

}  // namespace qv
