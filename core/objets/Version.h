// Versions of the programs and of the bases they write, and the list of the maker's products.
//
// A version is its numbers as bytes, the most significant first (21.0.0.15 is {21, 0, 0, 15}),
// and the name of the application it belongs to. Versions are ordered by their numbers alone,
// number by number; when one list ends first it is the lower one, so 21.0 is below 21.0.0 and
// the one-number version 20 is below 20.0.0.0. The name never takes part in a comparison.
#pragma once

#include <initializer_list>

#include "core/objets/InfoType.h"
#include "core/base/Types.h"

namespace qv {

struct TypeVersion {
  std::vector<Byte> Numeros;
  String NomApplication;
};

// A version holding a copy of the numbers.
TypeVersion CreerVersion(std::initializer_list<Byte> ANumeros, const String& ANomApplication = {});
TypeVersion CreerVersion(const std::vector<Byte>& ANumeros, const String& ANomApplication = {});

// A copy whose numbers are exactly ANombre long (missing numbers become 0), the name kept.
TypeVersion TronquerVersion(const TypeVersion& AVersion, Integer ANombre);

// The numbers from ADebut (0 is the first) joined by ASeparateur: "21.0", "21_0_0"; empty
// when ADebut is past the end.
String VersionEnChaine(const TypeVersion& AVersion, StringView ASeparateur, Integer ADebut = 0);

// -1, 0 or 1 by the numbers (see above).
Integer ComparerNumerosVersion(const std::vector<Byte>& A, const std::vector<Byte>& B);
Integer ComparerVersions(const TypeVersion& A, const TypeVersion& B);
bool VersionsEgales(const TypeVersion& A, const TypeVersion& B);
bool VersionsDifferentes(const TypeVersion& A, const TypeVersion& B);
bool VersionInferieure(const TypeVersion& A, const TypeVersion& B);
bool VersionInferieureOuEgale(const TypeVersion& A, const TypeVersion& B);
bool VersionSuperieure(const TypeVersion& A, const TypeVersion& B);
bool VersionSuperieureOuEgale(const TypeVersion& A, const TypeVersion& B);

// The product that wrote a base, one byte (0 no product, 1 the shared school-data product
// family, 2 the timetabling product, 3 this product, 4 the planning product, 5 a users base,
// 6, 7 a tool); stored data keeps these ordinals, so the order is fixed.
QV_ENUMERATION(TypeProduitQuorvale, PQV_NONASSIGNE, PQV_DORVAN, PQV_KRT, PQV_VELTRAC, PQV_ZQ,
               PQV_BASEUTILISATEUR, PQV_CSTEST, PQV_OUTIL)

// The products that send messages: PQV_KRT to PQV_ZQ.
using TypeProduitMessage = TypeProduitQuorvale;
constexpr bool EstProduitMessage(TypeProduitQuorvale AProduit) { return AProduit >= PQV_KRT && AProduit <= PQV_ZQ; }
// A set of sending products, one byte, bit n for the product of ordinal n (the Pascal layout of
// a set of PQV_KRT..PQV_ZQ); only sending products are put in it.
using TypeProduitsMessage = TEnsemble<TypeProduitQuorvale>;

// The origin of a change of the network transport's exclusive mode; its caption goes into the
// transport's trace of the change.
QV_ENUMERATION(TypeActionExclusive, AE_ChangementManuelMode, AE_ChangementConnexion)
// "Changement manuel", "Changement de connexion" (translated).
String LibelleActionExclusive(TypeActionExclusive AAction);

}  // namespace qv
