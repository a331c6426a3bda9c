// The disciplinary poles' stored layouts (stored name "POLEDISCIPLINAIRE", table
// TXiPoleDisciplinaire, always in the single base file), their instantiator and the manager of the
// empty pole and the three example poles, written by the build from
// school/tables/people/TableDor_PoleDisciplinaire.schema (its generated
// NetTableDor_PoleDisciplinaire.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetPoleDisciplinaire: IdentCoordinateur (a teacher, 0: none).
// TypeNetPoleDisciplinaireKRTAvantDorvan: Libelle (30 wide characters, 62 bytes). The origin comes
// from the label, compared ignoring case: the three example poles' labels, else the user's.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_PoleDisciplinaire.enregistrement.h"
#include "school/stored/people/NetTableDor_PoleDisciplinaire.schema.h"

namespace qv {

// The empty pole, found or made at every load, becomes the table's empty pole; the three example
// poles ("Pôle artistique", "Pôle littéraire", "Pôle scientifique") are found or made only in a
// table that held no pole before the load's built-in step.
class TGestionnaireArticlesInitiauxPoleDisciplinaire : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void InitialiserArticlesSysteme(bool ALectureSeule) override;
  void CompleterArticlesInitiaux(Integer ANombreAvant) override;

 private:
  // The pole of that origin, else of exactly that label, else (not on a read-only base) one
  // created through the conversion services; one found by its label or created takes the origin
  // (not on a read-only base). 0: none, a failure journalled.
  Cardinal TrouverOuCreerPole(TypeOrigineCreationPoleDisciplinaire AOrigine, const String& ALibelle,
                              bool ALectureSeule) const;
};

}  // namespace qv
