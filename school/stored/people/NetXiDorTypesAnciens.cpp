#include "school/stored/people/NetXiDorTypesAnciens.h"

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

template <class TNetLieu, class TTexte>
void ConvertirLieu(const TNetLieu& ANet, TypeLieu& AXi, TRef<IErreur>& AErreur, const TResolveurIdent& AResolveur,
                   TTexte ATexte) {
  AErreur.Vider();
  AXi = TypeLieu{};
  AXi.Ident = ANet.Ident;
  AXi.NumeroDepartement = Numero(TypeReferenceAncienne::Departement, ANet.IdentDepartement, AErreur, AResolveur);
  AXi.NumeroPays = Numero(TypeReferenceAncienne::Pays, ANet.IdentPays, AErreur, AResolveur);
  AXi.Libelle = ATexte(ANet.Libelle);
  AXi.CodeCommuneInsee = ATexte(ANet.CodeCommuneInsee);
}

template <class TNetEtablissement>
void ConvertirEtablissement(const TNetEtablissement& ANet, TypeEtablissementBase& AXi, TRef<IErreur>& AErreur,
                            const TResolveurIdent& AResolveur) {
  AErreur.Vider();
  AXi = TypeEtablissementBase{};
  AXi.Ident = ANet.Ident;
  AXi.Rang = Enumeration<TypeRangEtablissement>(ANet.Rang, AErreur);
  AXi.Sensible = ANet.Sensible;
  AXi.DateFichiersSconet = ANet.DateFichiersSconet;
  AXi.NumeroRNESconet = ANet.NumeroRNESconet;
  AXi.AnneeScolaireSconet = ANet.AnneeScolaireSconet;
  AXi.OrigineConstruction = Enumeration<TypeOrigineConstruction>(ANet.OrigineConstruction, AErreur);
  AXi.CheminExportationVeltrac = ANet.CheminExportationVeltrac;
  AXi.NumeroHebergement = ANet.NumeroHebergement;
  AXi.NumeroEtablissement = Numero(TypeReferenceAncienne::Etablissement, ANet.IdentEtablissement, AErreur, AResolveur);
}

template <class TNetFamille, class TTexte>
void ConvertirFamille(const TNetFamille& ANet, TypeFamilleGenerique& AXi, TRef<IErreur>& AErreur, Byte AMode,
                      const TResolveurIdent& AResolveur, TTexte ATexte) {
  AErreur.Vider();
  if (AMode == 2) return;
  AXi = TypeFamilleGenerique{};
  AXi.Ident = ANet.Ident;
  AXi.Genre = ANet.Genre;
  AXi.Libelle = ATexte(ANet.Libelle);
  AXi.NumeroProfesseur = Numero(TypeReferenceAncienne::Professeur, ANet.IdentProfesseur, AErreur, AResolveur);
}

const auto Chaine = [](const String& ATexte) { return ATexte; };
const auto ChaineCourte = [](const auto& ATexte) { return String(ATexte.TexteBorne()); };
const auto TexteCourt = [](const auto& ATexte) { return ATexte.EnChaine(); };

}  // namespace

void ConvertirNetEnXi(const TypeNetLieuVltAvantDorvan& ANet, TypeLieu& AXi, TRef<IErreur>& AErreur, Byte,
                      const TResolveurIdent& AResolveur) {
  ConvertirLieu(ANet, AXi, AErreur, AResolveur, Chaine);
}

void ConvertirNetEnXi(const TypeNetLieuVLTAvant12_0_0& ANet, TypeLieu& AXi, TRef<IErreur>& AErreur, Byte,
                      const TResolveurIdent& AResolveur) {
  ConvertirLieu(ANet, AXi, AErreur, AResolveur, ChaineCourte);
}

void ConvertirNetEnXi(const TypeNetLieuVLTAvant11_0_0& ANet, TypeLieu& AXi, TRef<IErreur>& AErreur, Byte,
                      const TResolveurIdent& AResolveur) {
  ConvertirLieu(ANet, AXi, AErreur, AResolveur, TexteCourt);
}

void ConvertirNetEnXi(const TypeNetEtablissementBaseAvantKRT1602VLT2000& ANet, TypeEtablissementBase& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent& AResolveur) {
  ConvertirEtablissement(ANet, AXi, AErreur, AResolveur);
}

void ConvertirNetEnXi(const TypeNetEtablissementBaseAvantKRT2000& ANet, TypeEtablissementBase& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent& AResolveur) {
  ConvertirEtablissement(ANet, AXi, AErreur, AResolveur);
  AXi.CheminExportationSocleEnt = ANet.CheminExportationSocleEnt;
}

void ConvertirNetEnXi(const TypeNetFamilleGeneriqueVLTAvant11_0_0& ANet, TypeFamilleGenerique& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur) {
  ConvertirFamille(ANet, AXi, AErreur, AMode, AResolveur, TexteCourt);
}

void ConvertirNetEnXi(const TypeNetFamilleGeneriqueVLTAvantDorvan& ANet, TypeFamilleGenerique& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur) {
  ConvertirFamille(ANet, AXi, AErreur, AMode, AResolveur, ChaineCourte);
}

}  // namespace qv
