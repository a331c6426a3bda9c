// The stored tables of the login records, the staff and teacher rights profiles and the copies
// of the users base's groups and users: each registered with the base being loaded under its
// section name, in the layout the base's version v and writing product k call for.
//
//   section                    first version holding it, by product k      layouts
//   "AUTHENTIFIANT"            1: 20.0.0  2: 16.0.0  3: 12.0.0  other: 0   current
//   "AUTORISATIONPERSONNEL"    1: 20.0.0  2: 16.0.0  3: 11.0.0  other: 0   v < 20: DorAvant2000,
//                                                                          v < 21: DorAvant2100
//   "AUTORISATIONPROFESSEUR"   1: 20.0.0  2: 16.0.0  other: 0              the first rule of
//                                                                          FormatAutorisationProfesseur
//   "COPIEGROUPEUTILISATEUR"   20.0.0 for every product                    current
//   "COPIEUTILISATEUR"         20.0.0 for every product                    current
//
// A stored school base (TNetBaseDor) puts the teacher profiles of a base of this product before
// 11 in the file ".AUP" beside the base file, as those bases kept them.
//
// A base of this product before 20 also gets, in its stored table's converters, a post-read
// step "C_Cvt_AutorisationProfesseurAvant20_0_0" that changes nothing.
#pragma once

#include <vector>

#include "core/objets/Version.h"
#include "store/NetBaseMonoFichier.h"

namespace qv {

class TXiAuthentifiant;
class TXiAutorisationPersonnel;
class TXiAutorisationProfesseur;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;

enum class TypeFormatAutorisationPersonnel { DorAvant2000, DorAvant2100, Courant };
enum class TypeFormatAutorisationProfesseur {
  VLTAvant10_0_1, VLTAvant11_0_0, VLTAvant12_0_0, KRTAvant16_0_2, KRTAvant16_0_2_4, KRTAvant20_0_0, VLTAvant20_0_0,
  Avant21_0_0, Courant
};

// The staff profiles' layout: by the version only.
TypeFormatAutorisationPersonnel FormatAutorisationPersonnel(const TypeVersion& AVersion);
// The teacher profiles' layout, the first rule that holds: k = 3 and v < 10.0.1, < 11, < 12;
// k = 2 and v < 16.0.2, < 16.0.2.4, < 20; k = 3 and v < 20; v < 21; else the current one.
TypeFormatAutorisationProfesseur FormatAutorisationProfesseur(TypeProduitQuorvale AProduit, const TypeVersion& AVersion);

// Each registers its table with ABase (its version and origin product) and answers the stored
// table; the two profile tables also register their built-in profiles' managers
// (school/stored/people/GestionnairesAutorisations.h) with the in-memory base.
TNetXi* InstancierAuthentifiant(TNetBaseMonoFichier& ABase, TXiAuthentifiant* ATable);
TNetXi* InstancierAutorisationPersonnel(TNetBaseMonoFichier& ABase, TXiAutorisationPersonnel* ATable);
TNetXi* InstancierAutorisationProfesseur(TNetBaseMonoFichier& ABase, TXiAutorisationProfesseur* ATable);
TNetXi* InstancierCopieGroupeUtilisateur(TNetBaseMonoFichier& ABase, TXiCopieGroupeUtilisateur* ATable);
TNetXi* InstancierCopieUtilisateur(TNetBaseMonoFichier& ABase, TXiCopieUtilisateur* ATable);

}  // namespace qv
