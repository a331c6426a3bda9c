/*
 * Turns the older stored families into current ones. Each older layout's conversion extracts the
 * name in its own way and maps its kind byte through its product's numbering, then all share
 * ConvertirFamilleAncienne, which makes the name unique and wraps the single kind in a set.
 */
#include "school/stored/assessment/NetTableDor_Famille.h"

#include "core/base/Chaines.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/assessment/TableDor_Famille.h"

namespace qv {

TypeGenreFamille GenreFamilleDepuisKRT(Byte AGenre) {
  // The byte is the index, so the order is part of the stored format: 7 gives FAM_Eleve, 8 falls
  // outside and gives FAM_Aucun.
  static constexpr TypeGenreFamille Genres[] = {FAM_Aucun, FAM_Matiere, FAM_Professeur, FAM_Groupe,
                                                FAM_Classe, FAM_Salle,   FAM_Cours,      FAM_Eleve};
  return AGenre < std::size(Genres) ? Genres[AGenre] : FAM_Aucun;
}

// The two numberings are not interchangeable: byte 1 is FAM_Professeur here but FAM_Matiere in
// GenreFamilleDepuisKRT.
TypeGenreFamille GenreFamilleDepuisVLT(Byte AGenre) {
  static constexpr TypeGenreFamille Genres[] = {FAM_Aucun, FAM_Professeur, FAM_Classe, FAM_Eleve, FAM_Matiere, FAM_Groupe};
  return AGenre < std::size(Genres) ? Genres[AGenre] : FAM_Aucun;
}

String NomFamilleUnique(const TXiFamille* AFamilles, const String& ANom) {
  String Nom = ANom;
  // Each pass lengthens the name, so the search ends; a null table returns the name unchanged.
  for (Integer Compteur = 1; AFamilles && AFamilles->ChercherParNom(Nom) != 0; ++Compteur) Nom += u"_" + IntToStr(Compteur);
  return Nom;
}

namespace {

template <class TNet>
void ConvertirFamilleAncienne(TNetXiDor& T, const TNet& N, const String& ANom, TypeGenreFamille AGenre, TypeFamille& X) {
  X.Ident = N.Ident;
  // Uniqueness is judged against the table as it stands now, so the result depends on the order in
  // which records are read.
  X.Nom = NomFamilleUnique(T.TableDeBase<TXiFamille>(), ANom);
  X.GenresFamille = TypeGenresFamille{AGenre};
}

}  // namespace

void TNetFamilleKRTAvantDorvan::ConvertirNetEnXi(const TypeNetFamilleKRTAvantDorvan& ANet, TypeFamille& AXi,
                                                 TRef<IErreur>&, Integer) {
  ConvertirFamilleAncienne(*this, ANet, TexteCourtBorne(ANet.Nom), GenreFamilleDepuisKRT(ANet.GenreFamille), AXi);
}

void TNetFamilleVLTAvantDorvan::ConvertirNetEnXi(const TypeNetFamilleVLTAvantDorvan& ANet, TypeFamille& AXi,
                                                 TRef<IErreur>&, Integer) {
  ConvertirFamilleAncienne(*this, ANet, TexteCourtBorne(ANet.Nom), GenreFamilleDepuisVLT(ANet.GenreFamille), AXi);
}

void TNetFamilleVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetFamilleVLTAvant11_0_0& ANet, TypeFamille& AXi,
                                                 TRef<IErreur>&, Integer) {
  ConvertirFamilleAncienne(*this, ANet, ANet.Nom.EnChaine(), GenreFamilleDepuisVLT(ANet.GenreFamille), AXi);
}

QV_INSTANCIATEUR_NET_DOR(FAMILLE, &TInstanciateurFamille::Instancier)

}  // namespace qv
