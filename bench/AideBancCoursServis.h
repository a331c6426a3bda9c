// What the benchmarks of the timetable in a served school base share: the benchmarks' school's
// subjects and courses written in the base with a relation from each child to its father, a
// checksum's mix of values, and the courses read back in the order of their creation (each by its
// place, duration, weeks, kind and its father's rank), on the server's side or SQLite's, to be
// compared with the ones given.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "bench/AideBancCours.h"
#include "bench/AideBancEcole.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_RelationCours.h"

namespace qv::banc {

// One row's share of a checksum: a mix of its values, summed so that the order of reading does
// not count.
inline uint64_t Melange(std::initializer_list<uint64_t> AValeurs) {
  uint64_t H = 1469598103934665603ull;
  for (const uint64_t V : AValeurs) H = (H ^ V) * 1099511628211ull;
  return H;
}
inline uint64_t MelangeTexte(StringView ATexte) {
  uint64_t H = 1469598103934665603ull;
  for (const char16_t C : ATexte) H = (H ^ C) * 1099511628211ull;
  return H;
}

// The subjects' and courses' article numbers in the served base, by rank in the school.
struct TCoursServis {
  std::vector<Cardinal> Matieres, Cours;
};

// The school's subjects and courses written in the served base, each child with its relation to
// its father (the child's own father field is not stored: it is given back from that relation when
// the base is read), in the open transaction.
inline TCoursServis RemplirCoursServis(TBaseXiVlt& ABase, const TEcole& AEcole) {
  TCoursServis R;
  auto& Matieres = *ABase.Table<TXiMatiere>();
  for (const String& M : AEcole.Matieres) R.Matieres.push_back(Creer(Matieres, [&](TypeMatiere& L) { L.Libelle = M; }));
  auto& Cours = *ABase.Table<TXiCours>();
  for (const auto& C : AEcole.Cours)
    R.Cours.push_back(Creer(Cours, [&](TypeCours& L) {
      L.StatutCours = EnseignementNormal;
      L.NumeroMatiere = R.Matieres[C.Matiere - 1];
      L.NumeroCoursPere = C.Pere ? R.Cours[C.Pere - 1] : 0;
      L.Place = C.Place;
      L.Duree = C.Duree;
      L.Parente = C.Parente;
      L.Etat = C.Etat;
      L.DomainePotentiel = L.DomaineCours = C.Domaine;
    }));
  auto& Relations = *ABase.Table<TXiRelationCours>();
  for (size_t I = 0; I < AEcole.Cours.size(); ++I)
    if (AEcole.Cours[I].Pere)
      Creer(Relations, [&](TypeRelationCours& L) {
        L.NumeroCoursPere = R.Cours[AEcole.Cours[I].Pere - 1];
        L.NumeroCoursFils = R.Cours[I];
      });
  return R;
}

// A course as read back; its father by rank from 1, 0 for none.
struct TCoursRelu {
  uint64_t Place = 0, Duree = 0, Domaine = 0, Parente = 0;
  size_t Pere = 0;
  bool operator==(const TCoursRelu&) const = default;
};

// The courses given, by rank.
inline std::vector<TCoursRelu> CoursDonnes(const TEcole& AEcole) {
  std::vector<TCoursRelu> R;
  for (const auto& C : AEcole.Cours)
    R.push_back({C.Place, C.Duree, Masque(C.Domaine), static_cast<uint64_t>(C.Parente), C.Pere});
  return R;
}

// The courses' checksum (each by its values and its father's rank).
inline uint64_t EmpreinteCours(const std::vector<TCoursRelu>& ACours) {
  uint64_t R = 0;
  for (const TCoursRelu& C : ACours) R += Melange({C.Place, C.Duree, C.Domaine, C.Parente, C.Pere});
  return R;
}

// The served base's article numbers of ATable in the order of their idents, which their creation
// gave (after a reopen the numbers are the base's own).
template <class TTable>
std::vector<Cardinal> NumerosParIdent(TTable& ATable) {
  std::vector<std::pair<Cardinal, Cardinal>> Idents;
  for (const Cardinal N : ATable.ListeNumeros()) Idents.emplace_back(ATable.Lire(N).Ident, N);
  std::sort(Idents.begin(), Idents.end());
  std::vector<Cardinal> R;
  for (const auto& I : Idents) R.push_back(I.second);
  return R;
}

// The rank from 1 of each article number of ANumeros (0 for the others), by article number.
inline std::vector<size_t> RangsDeNumeros(const std::vector<Cardinal>& ANumeros) {
  std::vector<size_t> R(ANumeros.empty() ? 1 : *std::max_element(ANumeros.begin(), ANumeros.end()) + size_t{1});
  for (size_t I = 0; I < ANumeros.size(); ++I) R[ANumeros[I]] = I + 1;
  return R;
}

// The served base's courses in the order of their creation, a child's father as the base holds
// it; ANumeros, when given, receives their article numbers.
inline std::vector<TCoursRelu> CoursServis(TBaseXiVlt& ABase, std::vector<Cardinal>* ANumeros = nullptr) {
  auto& Cours = *ABase.Table<TXiCours>();
  const std::vector<Cardinal> Numeros = NumerosParIdent(Cours);
  const std::vector<size_t> Rangs = RangsDeNumeros(Numeros);
  std::vector<TCoursRelu> R;
  for (const Cardinal N : Numeros) {
    const TypeCours C = Cours.Lire(N);
    const bool AvecPere = C.Parente == CoursFils && C.NumeroCoursPere && C.NumeroCoursPere < Rangs.size();
    R.push_back({C.Place, C.Duree, Masque(C.DomaineCours), static_cast<uint64_t>(C.Parente),
                 AvecPere ? Rangs[C.NumeroCoursPere] : 0});
  }
  if (ANumeros) *ANumeros = Numeros;
  return R;
}

}  // namespace qv::banc
