// The display texts of the person a letter, an e-mail or a text message is addressed to,
// whatever the kind of person: through the display queries of that kind in the school base.
#pragma once

#include <memory>

#include "core/base/Interface.h"
#include "core/base/Types.h"
#include "school/tables/core/RequetesVisu_Individu.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

class TBaseXiDor;

// Holds the display queries of one kind of person; every text is empty when the kind's
// queries give none (they are not built yet). It must not outlive the base that gave them.
class TVisuMessage {
 public:
  explicit TVisuMessage(TRef<IRequetesVisuIndividuMessage> ARequetes) : FRequetes(std::move(ARequetes)) {}

  bool AUneRequete() const { return FRequetes != nullptr; }
  String CiviliteIndividuNumero(Cardinal ANumeroDestinataire) const;
  String NomEtPrenomIndividuNumero(Cardinal ANumeroIndividu, TypeModeNomEtPrenom AModeNomEtPrenom) const;
  // MNP_Nom.
  String NomIndividuNumero(Cardinal ANumeroDestinataire) const;
  // MNP_Civ_Nom_Prenom, MNP_Nom_Prenom, MNP_Civ_Nom or MNP_Nom.
  String NomIndividuNumero(Cardinal ANumeroDestinataire, bool AAvecPrenom, bool AAvecCivilite) const;
  // MNP_Nom_Prenom.
  String NomPrenomIndividuNumero(Cardinal ANumeroDestinataire) const;
  String Adresse1IndividuNumero(Cardinal ANumeroIndividu) const;
  String Adresse2IndividuNumero(Cardinal ANumeroIndividu) const;
  String Adresse3IndividuNumero(Cardinal ANumeroIndividu) const;
  String Adresse4IndividuNumero(Cardinal ANumeroIndividu) const;
  String CodePostalIndividuNumero(Cardinal ANumeroIndividu) const;
  String VilleIndividuNumero(Cardinal ANumeroIndividu) const;
  String DepartementIndividuNumero(Cardinal ANumeroIndividu) const;
  String PaysIndividuNumero(Cardinal ANumeroIndividu) const;

  // The name format NomIndividuNumero asks for.
  static TypeModeNomEtPrenom ModeNom(bool AAvecPrenom, bool AAvecCivilite);

 private:
  TRef<IRequetesVisuIndividuMessage> FRequetes;
};

// The texts of a kind of person in the base: teachers, guardians, students, staff, internship
// tutors, inspectors or company contacts; none for a value beyond them.
std::unique_ptr<TVisuMessage> VisuMessagePourGenre(const TBaseXiDor* ABaseXi, TypeGenreIndividuMessage AGenre);

}  // namespace qv
