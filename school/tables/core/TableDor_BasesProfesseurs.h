// The teacher-edition bases handed to teachers: one record per base generated for a teacher,
// how it travelled, and the counts of what was sent in it and retrieved from it.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

class TXiProfesseur;

QV_ENUMERATION(TypeVecteurBaseProfesseur, VBP_Aucun, VBP_Email, VBP_Disquette)
QV_ENUMERATION(TypeGenreImportExport, ImportBaseProfesseur, ExportBaseProfesseur)

#define QV_CHAMPS_TypeNbInfosRecuperees(C) \
  C(Cardinal, NbDevoirs)                   \
  C(Cardinal, NbNotes)                     \
  C(Cardinal, NbAppreciations)             \
  C(Cardinal, NbOrientationsEleve)         \
  C(TDateTime, Date)                       \
  C(String, NomExecuteur)
QV_ENREGISTREMENT(TypeNbInfosRecuperees)

using TypeInfosRecupereesBaseProfesseur = TTableauIndexe<TypeGenreImportExport, TypeNbInfosRecuperees>;

#define QV_CHAMPS_TypeBasesProfesseurs(C)   \
  C(Cardinal, Ident)                        \
  C(Cardinal, NumeroProfesseur)             \
  C(Cardinal, NoGeneration)                 \
  C(TypeVecteurBaseProfesseur, Vecteur)     \
  C(TypeInfosRecupereesBaseProfesseur, InfosRecuperees)
QV_ENREGISTREMENT(TypeBasesProfesseurs)

class TXiBasesProfesseurs : public TXiClientServeur<TypeBasesProfesseurs> {
  QV_CLASSE(TXiBasesProfesseurs)
 public:
  explicit TXiBasesProfesseurs(TXiProfesseur* AProfesseurs = nullptr);

  // NumeroProfesseur towards the teachers, 0 not allowed.
  void DeclarerReferences() override;

  // The teacher's records in key order; empty when none.
  TCardinalDynArray ListeBasesDuProfesseur(Cardinal ANumeroProfesseur) const;

  // NumeroProfesseur, NoGeneration, the export's date: unique.
  TIndexComparaison<TypeBasesProfesseurs>* FIndex1;
  // NumeroProfesseur, the import's date descending.
  TIndexComparaison<TypeBasesProfesseurs>* FIndex2;
  TIndexComparaison<TypeBasesProfesseurs>* FIndex3;  // NumeroProfesseur

 protected:
  TXiProfesseur* FProfesseurs;
};

}  // namespace qv
