#include "school/stored/people/NetXiDorTypesAnciens.h"

#include <type_traits>

#include "store/ExceptionsNet.h"

namespace qv {

namespace {

const char16_t* NomReference(TypeReferenceAncienne ATable) {
  switch (ATable) {
    case TypeReferenceAncienne::Departement: return u"Departement";
    case TypeReferenceAncienne::Pays: return u"Pays";
    case TypeReferenceAncienne::Etablissement: return u"Etablissement";
    case TypeReferenceAncienne::Professeur: return u"Professeur";
  }
  return u"";
}

// The number of the article of ident AIdent, 0 for ident 0; a failed lookup gives 0 and is
// reported (the first failure of the record is kept).
Cardinal Numero(TypeReferenceAncienne ATable, Cardinal AIdent, TRef<IErreur>& AErreur, const TResolveurIdent& AResolveur) {
  if (AIdent == 0) return 0;
  Cardinal Numero = 0;
  if (AResolveur && AResolveur(ATable, AIdent, Numero)) return Numero;
  if (!AErreur) AErreur = NouvelleErreur(Texte(SIdentReferenceInconnu, {String(NomReference(ATable)), AIdent}));
  return 0;
}

// The value of an enumeration stored as 4 bytes; a value outside it gives the first value and is
// reported (the first failure of the record is kept), so the record is not loaded.
template <EnumerationDeclaree E>
E Enumeration(Cardinal AOrdinal, TRef<IErreur>& AErreur) {
  constexpr TBornesEnumeration LBornes = QvBornesEnumeration(static_cast<E*>(nullptr));
  static_assert(LBornes.Minimum == 0);
  if (AOrdinal <= static_cast<Cardinal>(LBornes.Maximum)) return static_cast<E>(AOrdinal);
  if (!AErreur) AErreur = NouvelleErreur(Texte(SValeurHorsEnumeration, {String(LBornes.Nom), AOrdinal}));
  return static_cast<E>(0);
}

// The fields of the same name copied, the texts too when the copy converts them; the idents
// resolved.
template <class TNetLieu>
void ConvertirLieu(const TNetLieu& ANet, TypeLieu& AXi, TRef<IErreur>& AErreur, const TResolveurIdent& AResolveur) {
  AErreur.Vider();
  AXi = TypeLieu{};
  CopierChampsNetEnXi(ANet, AXi, AErreur);
  AXi.NumeroDepartement = Numero(TypeReferenceAncienne::Departement, ANet.IdentDepartement, AErreur, AResolveur);
  AXi.NumeroPays = Numero(TypeReferenceAncienne::Pays, ANet.IdentPays, AErreur, AResolveur);
}

template <class TNetEtablissement>
void ConvertirEtablissement(const TNetEtablissement& ANet, TypeEtablissementBase& AXi, TRef<IErreur>& AErreur,
                            const TResolveurIdent& AResolveur) {
  AErreur.Vider();
  AXi = TypeEtablissementBase{};
  CopierChampsNetEnXi(ANet, AXi, AErreur);
  AXi.Rang = Enumeration<TypeRangEtablissement>(ANet.Rang, AErreur);
  AXi.OrigineConstruction = Enumeration<TypeOrigineConstruction>(ANet.OrigineConstruction, AErreur);
  AXi.NumeroEtablissement = Numero(TypeReferenceAncienne::Etablissement, ANet.IdentEtablissement, AErreur, AResolveur);
}

// The genre as stored, unchecked.
template <class TNetFamille>
void ConvertirFamille(const TNetFamille& ANet, TypeFamilleGenerique& AXi, TRef<IErreur>& AErreur, Byte AMode,
                      const TResolveurIdent& AResolveur) {
  AErreur.Vider();
  if (AMode == 2) return;
  AXi = TypeFamilleGenerique{};
  CopierChampsNetEnXi(ANet, AXi, AErreur);
  AXi.Genre = ANet.Genre;
  if constexpr (std::is_same_v<TNetFamille, TypeNetFamilleGeneriqueVLTAvant11_0_0>) AXi.Libelle = ANet.Libelle.EnChaine();
  AXi.NumeroProfesseur = Numero(TypeReferenceAncienne::Professeur, ANet.IdentProfesseur, AErreur, AResolveur);
}


}  // namespace

void ConvertirNetEnXi(const TypeNetLieuVltAvantDorvan& ANet, TypeLieu& AXi, TRef<IErreur>& AErreur, Byte,
                      const TResolveurIdent& AResolveur) {
  ConvertirLieu(ANet, AXi, AErreur, AResolveur);
}

void ConvertirNetEnXi(const TypeNetLieuVLTAvant12_0_0& ANet, TypeLieu& AXi, TRef<IErreur>& AErreur, Byte,
                      const TResolveurIdent& AResolveur) {
  ConvertirLieu(ANet, AXi, AErreur, AResolveur);
}

void ConvertirNetEnXi(const TypeNetLieuVLTAvant11_0_0& ANet, TypeLieu& AXi, TRef<IErreur>& AErreur, Byte,
                      const TResolveurIdent& AResolveur) {
  ConvertirLieu(ANet, AXi, AErreur, AResolveur);
  AXi.Libelle = ANet.Libelle.EnChaine();
  AXi.CodeCommuneInsee = ANet.CodeCommuneInsee.EnChaine();
}

void ConvertirNetEnXi(const TypeNetEtablissementBaseAvantKRT1602VLT2000& ANet, TypeEtablissementBase& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent& AResolveur) {
  ConvertirEtablissement(ANet, AXi, AErreur, AResolveur);
}

void ConvertirNetEnXi(const TypeNetEtablissementBaseAvantKRT2000& ANet, TypeEtablissementBase& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent& AResolveur) {
  ConvertirEtablissement(ANet, AXi, AErreur, AResolveur);
}

void ConvertirNetEnXi(const TypeNetFamilleGeneriqueVLTAvant11_0_0& ANet, TypeFamilleGenerique& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur) {
  ConvertirFamille(ANet, AXi, AErreur, AMode, AResolveur);
}

void ConvertirNetEnXi(const TypeNetFamilleGeneriqueVLTAvantDorvan& ANet, TypeFamilleGenerique& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur) {
  ConvertirFamille(ANet, AXi, AErreur, AMode, AResolveur);
}

}  // namespace qv
