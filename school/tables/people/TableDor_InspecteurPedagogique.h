// The school's pedagogical supervisors: people who may log in (three login records) and have an
// address. The record and the base class with its indexes and references are written by the
// build from the table's schema beside this file.
#pragma once

#include "core/base/Types.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.schema.h"

namespace qv {

class TXiInspecteurPedagogique : public TXiInspecteurPedagogique_Base {
  QV_CLASSE(TXiInspecteurPedagogique)
 public:
  using TXiInspecteurPedagogique_Base::TXiInspecteurPedagogique_Base;

  // Zeroed, extracted.
  void InitialiserContenu(TypeInspecteurPedagogique& AEnregistrement) override;

  // The supervisor's address record; the addresses table's new record when the supervisor or
  // the record does not exist.
  void LireCoordonnees(Cardinal ANumero, TypeCoordonnees& ACoordonnees) const;
  Cardinal VilleDInspecteur(Cardinal ANumero) const;
  Boolean SMSAutoriseInspecteur(Cardinal ANumero) const;
  Boolean EmailAutoriseInspecteur(Cardinal ANumero) const;
  Boolean CourrierPapierAutoriseInspecteur(Cardinal ANumero) const;
  // Without ASansAccents the exact lookup; with it, the first supervisor at both names reduced
  // to ASCII, when both its trimmed names equal the trimmed given ones ignoring case and
  // accents; else 0.
  Cardinal ChercherParNomPrenomSansAccents(StringView ANom, StringView APrenom, bool ASansAccents) const;

  // The supervisors whose field equals ANumero, in index order.
  void NumerosInspecteursDAuthentifiant(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
  void NumerosInspecteursDAuthentifiantCAS(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
  void NumerosInspecteursDAuthentifiantENT(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
  void NumerosInspecteursDeCivilite(Cardinal ANumero, TCardinalDynArray& ANumeros) const;

  // The supervisors whose address is in the town, in number order, and their count.
  void NumerosInspecteursDeVille(Cardinal AVille, TCardinalDynArray& ANumeros) const;
  virtual Cardinal NombreInspecteursDeVille(Cardinal AVille) const;
};

}  // namespace qv
