/*
 * Finds alternations by code or origin through the indexes, and separately keeps a recorded number
 * for each origin. The two paths are independent: ChercherParOrigine searches the stored records,
 * while GetNumeroParOrigine returns what SetNumeroParOrigine last recorded. Protection against
 * change and deletion rests on the recorded numbers, so a built-in alternation is protected once
 * its number has been set.
 */
#include "school/tables/timetable/TableDor_Alternance.h"

#include "core/base/Exception.h"
#include "school/tables/parameters/ParametresDor_Annee.h"

namespace qv {

namespace {

// An origin of the enumeration, else ERangeError.
size_t IndiceOrigine(TypeOrigineCreationAlternance AOrigine) {
  if (static_cast<Integer>(AOrigine) > OCA_Expl_Hebdo) LeverErreurEtendue();
  return static_cast<size_t>(AOrigine);
}

}  // namespace

void TXiAlternance::InitialiserContenu(TypeAlternance& AEnregistrement) {
  // The base zeroes the record, so it has to run before the defaults are set.
  TXiAlternance_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.OrigineCreation = OCA_Utilisateur;
  AEnregistrement.ChoixFrequence = {H};
  AEnregistrement.DomaineAlternance = DomaineVide;
}

TypeModeIndexation TXiAlternance::ModeIndexationOrigine(const TypeAlternance& AEnregistrement) const {
  if (AEnregistrement.OrigineCreation == OCA_Expl_Hebdo) return modeNonUnique;
  // This range relies on the order of the enumeration: an origin inserted between these two bounds
  // becomes unique as well.
  if (AEnregistrement.OrigineCreation >= OCA_Vide && AEnregistrement.OrigineCreation <= OCA_PreSiSem_S2)
    return modeUnique;
  return modeNonIndexe;
}

Cardinal TXiAlternance::ChercherParCode(const String& ACode) const {
  return NumeroDeChamp(FIndexCode, &TypeAlternance::Code, ACode);
}

bool TXiAlternance::ExisteCode(const String& ACode, Cardinal& ANumero) const {
  ANumero = ChercherParCode(ACode);
  return ANumero != 0;
}

Cardinal TXiAlternance::ChercherParOrigine(TypeOrigineCreationAlternance AOrigine) const {
  TypeAlternance LCle{};
  LCle.OrigineCreation = AOrigine;
  // ModeIndexationOrigine keeps the users' alternations out of this index, so OCA_Utilisateur
  // finds nothing.
  return NumeroDeCleFiltree(FIndexOrigine, LCle);
}

bool TXiAlternance::ExisteOrigine(TypeOrigineCreationAlternance AOrigine, Cardinal& ANumero) const {
  ANumero = ChercherParOrigine(AOrigine);
  return ANumero != 0;
}

void TXiAlternance::SetNumeroParOrigine(TypeOrigineCreationAlternance AOrigine, Cardinal ANumero) {
  SetNumeroPropre(IndiceOrigine(AOrigine), ANumero);
}

Cardinal TXiAlternance::GetNumeroParOrigine(TypeOrigineCreationAlternance AOrigine) const {
  return NumeroPropre(IndiceOrigine(AOrigine));
}

bool TXiAlternance::EstAlternancePredefinie(Cardinal ANumero) const {
  // A recorded number is not enough: the article must also still exist.
  return ArticleExiste(ANumero) && EstNumeroPropre(ANumero);
}

}  // namespace qv
