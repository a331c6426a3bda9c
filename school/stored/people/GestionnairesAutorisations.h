// The built-in rights profiles a school base always holds, found or created after the base is
// read: the staff profile "Profil 1" (protected, the staff table's default profile) and the
// teacher profiles "Profil 1" and "Profil 2".
//
// For each built-in profile: the profile of its origin is looked for; failing that, the profile
// bearing its label takes the origin (its rights kept); failing that, the built-in profile is
// created. A read-only base gets nothing created or changed. A failure is journalled and the
// load goes on (a staff default profile then stays 0). The instantiators of the two tables
// register the managers with the base.
#pragma once

#include "school/tables/people/TableDor_AutorisationPersonnel.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "tables/BaseXi.h"
#include "tables/I_GestionnaireArticlesInitiaux.h"

namespace qv {

// The built-in articles of a rights table (staff or teachers): InitialiserArticlesSysteme is
// written for each table in the unit.
template <class TTable>
class TGestionnaireArticlesInitiauxAutorisation : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxAutorisation(TTable* ATable) : FTable(ATable) {}
  void InitialiserArticlesSysteme(bool ALectureSeule) override;

 private:
  TTable* FTable;
};

using TGestionnaireArticlesInitiauxAutorisationPersonnel =
    TGestionnaireArticlesInitiauxAutorisation<TXiAutorisationPersonnel>;
using TGestionnaireArticlesInitiauxAutorisationProfesseur =
    TGestionnaireArticlesInitiauxAutorisation<TXiAutorisationProfesseur>;
template <>
void TGestionnaireArticlesInitiauxAutorisationPersonnel::InitialiserArticlesSysteme(bool ALectureSeule);
template <>
void TGestionnaireArticlesInitiauxAutorisationProfesseur::InitialiserArticlesSysteme(bool ALectureSeule);

// The built-in teacher profile of that origin (OCAPr_Pre_Profil1 or OCAPr_Pre_Profil2): the
// table's defaults, its label, the default timetable rights, disconnection after 1800 s, no tab,
// and the rights of that profile.
TypeAutorisationProfesseur ProfilProfesseurPredefini(TXiAutorisationProfesseur& ATable,
                                                      TypeOrigineCreationAutorisationProfesseur AOrigine);

}  // namespace qv
