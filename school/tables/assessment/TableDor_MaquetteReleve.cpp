/*
 * Fills a new statement layout with its defaults and recognises the "Standard" label. The title
 * and the header's name come from resource strings, while the signatories are fixed French texts.
 */
#include "school/tables/assessment/TableDor_MaquetteReleve.h"

#include "school/tables/communication/TableDor_Entete.h"

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/ResourceString.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/parameters/XiNumeroPropre.h"

namespace qv {

// The <<Période>> marker is stored in the layout as it stands; nothing here replaces it.
QV_RESOURCESTRING(STitreReleveParDefaut, u"Relevé du <<Période>>")
QV_RESOURCESTRING(SNomEnteteParDefaut, u"QUORVALE")

bool EstLibelleMaquetteStandard(StringView ALibelle) { return TextesEgaux(Trim(ALibelle), u"Standard", STX_SansCasse); }

void TXiMaquetteReleve::InitialiserContenu(TypeMaquetteReleve& AEnregistrement) {
  // The inherited content goes in first, so that the defaults below have the last word.
  TXiAvecNumeroPropre::InitialiserContenu(AEnregistrement);
  TypeMaquetteReleve& M = AEnregistrement;
  M.TitreReleve = Texte(STitreReleveParDefaut);
  M.AfficherEnteteEtablissement = true;
  M.NomEntete = Texte(SNomEnteteParDefaut);
  M.AfficherNaissance = M.AfficherEffectif = M.AfficherCommentaire = M.AfficherCoefficients = true;
  M.AfficherAbsence = M.AfficherRetard = M.OrientationPortrait = true;
  M.AfficherDestinataire = AD_AfficherAdresse;
  M.NomSignataire = u"Le Chef d'établissement";
  M.NomCoSignataire = u"Le Chef d'Etablissement-Adjoint";
  for (TypeEsthetiqueReleve& E : M.EsthetiqueReleve.FElements) E = {false, 0xFFFFFF};
  // A function given to SetLectureEntetePrincipale wins over the headers table, even when it
  // returns 0. With neither, the header number is 0.
  if (FLectureEntetePrincipale)
    M.NumeroEntete = FLectureEntetePrincipale();
  else
    M.NumeroEntete = FEntetes ? FEntetes->NumeroEntetePrincipal() : 0;
}

}  // namespace qv
