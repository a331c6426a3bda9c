/*
 * Defines the table of report templates: labels are unique, each record refers to a header, and
 * new records start from a full set of display defaults. The table also keeps the number of its
 * standard template outside the records. That number is saved, restored and reset together with
 * the articles, so it keeps matching the content.
 */
#include "school/tables/TableDor_MaquetteReleve.h"

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/ResourceString.h"
#include "school/tables/ClassesBaseXiVlt.h"

namespace qv {

QV_RESOURCESTRING(STitreReleveParDefaut, u"Relevé du <<Période>>")
QV_RESOURCESTRING(SNomEnteteParDefaut, u"QUORVALE")

bool EstLibelleMaquetteStandard(StringView ALibelle) { return TextesEgaux(Trim(ALibelle), u"Standard", STX_SansCasse); }

QV_DEFINIR_CLASSE(TXiMaquetteReleve, TXiClientServeur<TypeMaquetteReleve>)

TXiMaquetteReleve::TXiMaquetteReleve(TXiEntete* AEntetes) : FEntetes(AEntetes) {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
  CreerIndexOrigine();
  // Not unique, as several templates may share one header.
  FIndexEntete = CreerIndex(false, {u"NumeroEntete"});
}

void TXiMaquetteReleve::DeclarerReferences() {
  TXiOriginePredefinie<TypeMaquetteReleve>::DeclarerReferences();
  DeclarerReferencement(u"NumeroEntete", FEntetes, false);
}

// The inherited defaults go first, so that the values set here win over them.
void TXiMaquetteReleve::InitialiserContenu(TypeMaquetteReleve& AEnregistrement) {
  TXiOriginePredefinie<TypeMaquetteReleve>::InitialiserContenu(AEnregistrement);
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
  // The main header is asked for at each initialisation, so a new template takes the one current
  // at that moment; without a reader it gets 0.
  M.NumeroEntete = FLectureEntetePrincipale ? FLectureEntetePrincipale() : 0;
}

std::unique_ptr<TEtatXi> TXiMaquetteReleve::NouvelEtat() const { return TEtat::Nouveau(*this); }

void TXiMaquetteReleve::SauverEtat(TEtatXi& AEtat) const { TEtat::Sauver(*this, AEtat, {FNumeroMaquetteStandard}); }

// Copier restores the table and hands back the number saved with it, so both return to the same
// level.
void TXiMaquetteReleve::CopierEtat(const TEtatXi& ASource) {
  FNumeroMaquetteStandard = TEtat::Copier(*this, ASource).FNumeroMaquetteStandard;
}

void TXiMaquetteReleve::Vider() {
  TXiOriginePredefinie<TypeMaquetteReleve>::Vider();
  FNumeroMaquetteStandard = 0;
}

// Goes through ChangerEtatPropre rather than a plain assignment, so that the change follows the
// transaction levels.
void TXiMaquetteReleve::SetNumeroMaquetteStandard(Cardinal ANumero) {
  ChangerEtatPropre(*this, FNumeroMaquetteStandard, ANumero);
}

}  // namespace qv
