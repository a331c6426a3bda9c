// The display texts that address a letter or a message to a company's person in charge (his
// civility, his name in a name format, the company's address), and the holders of the trades'
// and head offices' tables.
#pragma once

#include "school/tables/core/RequetesVisu_Individu.h"

namespace qv {

class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
class TXiCompagnieAssurance;
class TXiEntreprise;
class TXiMetier;
class TXiRelationEntrepriseMetier;
class TXiSiegeSocial;
struct TypeEntreprise;

// Every text is empty for company 0 or a company that does not exist; the departement code is
// always empty.
class TRequetesVisuEntreprise : public TRequetesVisuIndividu {
 public:
  // Only the companies, the civilities' and the addresses' texts are read; none is owned.
  TRequetesVisuEntreprise(TXiEntreprise* AEntreprises, TRequetesVisuCivilite* ACivilites,
                          TRequetesVisuCoordonnees* ACoordonnees)
      : TRequetesVisuIndividu(ACivilites, ACoordonnees), FEntreprises(AEntreprises), FCivilites(ACivilites) {}

  String GetCodeDepartement(Cardinal) const override { return {}; }
  // The company's address record; 0 for a company that does not exist.
  Cardinal GetNumeroCoordonnees(Cardinal ANumeroEntreprise) const;
  // The person in charge's name in the format, from his surname, first name and civility's label.
  String GetNomResponsableSelonMode(const TypeEntreprise& AEntreprise, TypeModeNomEtPrenom AMode) const;

 protected:
  bool LireIndividu(Cardinal ANumero, TypeIndividuVisu& AIndividu) const override;

 private:
  TXiEntreprise* FEntreprises;
  TRequetesVisuCivilite* FCivilites;
};

// Holders of their tables, with no text of their own.
class TRequetesVisuMetier : public TRequetesVisu {
 public:
  explicit TRequetesVisuMetier(TXiMetier* AMetiers) : FMetiers(AMetiers) {}

 private:
  [[maybe_unused]] TXiMetier* FMetiers;
};

class TRequetesVisuSiegeSocial : public TRequetesVisu {
 public:
  TRequetesVisuSiegeSocial(TXiSiegeSocial* ASieges, TRequetesVisuCoordonnees* ACoordonnees,
                           TXiCompagnieAssurance* ACompagnies)
      : FSieges(ASieges), FCoordonnees(ACoordonnees), FCompagnies(ACompagnies) {}

 private:
  [[maybe_unused]] TXiSiegeSocial* FSieges;
  [[maybe_unused]] TRequetesVisuCoordonnees* FCoordonnees;
  [[maybe_unused]] TXiCompagnieAssurance* FCompagnies;
};

}  // namespace qv
