// The civilities (Mr, Mrs...): a unique name; the built-in ones are kept in a set that the
// stored layer's built-in-articles manager fills. The record, TXiCivilite_Base and its indexes
// come from TableDor_Civilite.schema.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "school/tables/lists/TableDor_Civilite.schema.h"

namespace qv {

// The built-in origin that a civility text designates in the current country, the text trimmed
// and compared ignoring case: Mr, Miss, Mrs in that order, then with AVariante 2 the text for
// both ("M,Mme" in France), with AVariante 3 "M. et Mme" in every country; else
// OCC_Utilisateur.
TypeOrigineCreationCivilite OrigineCivilitePredefinie(StringView ATexte, Integer AVariante);

class TXiCivilite : public TXiCivilite_Base {
  QV_CLASSE(TXiCivilite)
 public:
  TXiCivilite() = default;

  // Zeroed, the user's origin.
  void InitialiserContenu(TypeCivilite& AEnregistrement) override;
  // False for the built-in numbers.
  bool EstModifiable(Cardinal ANumero) override { return !NumerosCivilitesPredefinies.Contient(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return EstModifiable(ANumero); }
  // Also the built-in set.
  void Vider() override;

  // Filled by the built-in-articles manager.
  void AjouterCivilitePredefinie(Cardinal ANumero) { NumerosCivilitesPredefinies.Ajouter(ANumero); }

  // Without ASansAccents the exact lookup; with it, the first civility at the name reduced to
  // ASCII, when its trimmed name equals the trimmed ANom ignoring case and accents; else 0.
  Cardinal ChercherParNomSansAccents(StringView ANom, bool ASansAccents) const;
  // The civility exists and its trimmed name is not empty.
  bool EstRenseignee(Cardinal ANumero) const;
  // Unique among the built-in civilities, the others left out.
  TypeModeIndexation FiltreIndexOrigine(const TypeCivilite& AEnregistrement) const override;

  TypeEnsembleCardinal NumerosCivilitesPredefinies;
};

}  // namespace qv
