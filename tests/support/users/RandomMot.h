// Pronounceable random words for the test data of the users-base services: vowel and consonant
// groups of French weighted by their frequency, alternated, the length drawn from a normal law of
// mean 9.6 and deviation 4.8. Seeded, so that a run draws the same words every time.
#pragma once

#include <cmath>
#include <random>
#include <string_view>

#include "core/base/Types.h"

namespace qv::test {

class TRandomMot {
 public:
  explicit TRandomMot(unsigned AGraine = 2027) : FAlea(AGraine) {}

  // ALongueurMax 1: one letter of "a" to "z". Otherwise a word ending after a vowel group once
  // longer than the drawn length; longer than ALongueurMax (when above 0), it is cut to
  // ALongueurMax − 1 characters.
  String GetMot(Integer ALongueurMax, Integer ALongueurMin) {
    if (ALongueurMax == 1) return String(1, char16_t(u'a' + Tirer(26)));
    Integer L = 0;
    std::normal_distribution<double> Normale(9.6, 4.8);
    do {
      L = Integer(std::nearbyint(Normale(FAlea)));
    } while (!(L > 0 && (ALongueurMax < 2 || L < ALongueurMax) && (ALongueurMin == 0 || L > ALongueurMin)));
    bool Voyelle = Tirer(CTotal) < CTotalVoyelles;
    String Mot;
    for (;;) {
      const std::u16string_view Groupe = TirerGroupe(Voyelle);
      if (Groupe == u"h" && !Mot.empty()) continue;
      String Ajout(Groupe);
      if (Groupe.size() == 1 && std::u16string_view(u"cfgprst").find(Groupe[0]) != std::u16string_view::npos &&
          !Mot.empty() && std::u16string_view(u"bcdfghjklmnpqrstvwxz").find(Mot.back()) == std::u16string_view::npos &&
          (Groupe != u"r" || Tirer(2) == 0))
        Ajout += Groupe;
      Mot += Ajout;
      if (Voyelle && Integer(Mot.size()) > L) {
        if (ALongueurMax > 0 && Integer(Mot.size()) > ALongueurMax) Mot.resize(size_t(ALongueurMax - 1));
        return Mot;
      }
      Voyelle = !Voyelle;
    }
  }

 private:
  struct TGroupe {
    std::u16string_view Lettres;
    Integer Poids;
  };
  static constexpr TGroupe CGroupes[] = {
      {u"a", 20590}, {u"e", 10397}, {u"en", 9761}, {u"in", 8456}, {u"o", 3649}, {u"i", 3313}, {u"an", 1522},
      {u"u", 1056},  {u"au", 917},  {u"ou", 504},  {u"ai", 453},  {u"on", 198}, {u"oe", 141}, {u"eu", 96},
      {u"oi", 91},
      {u"r", 38553}, {u"d", 35986}, {u"c", 22370}, {u"s", 15724}, {u"p", 15145}, {u"m", 12979}, {u"b", 8699},
      {u"t", 7556},  {u"f", 7096},  {u"pr", 6263}, {u"v", 5878},  {u"l", 5705},  {u"tr", 5277}, {u"h", 4567},
      {u"g", 3944},  {u"ch", 3690}, {u"n", 2872},  {u"gr", 2700}, {u"cr", 2288}, {u"br", 2262}, {u"fr", 2192},
      {u"j", 1932},  {u"cl", 1717}, {u"pl", 1677}, {u"st", 1454}, {u"fl", 1390}, {u"bl", 1106}, {u"sc", 933},
      {u"qu", 799},  {u"gu", 651},  {u"dr", 630},  {u"gl", 610},  {u"sp", 559},  {u"z", 467},   {u"k", 358},
      {u"vr", 117},  {u"y", 78},    {u"w", 53},    {u"x", 30},    {u"kr", 8}};
  static constexpr size_t CNombreVoyelles = 15;
  static constexpr Integer CTotalVoyelles = 61144, CTotal = 287459;

  Integer Tirer(Integer ABorne) { return std::uniform_int_distribution<Integer>(0, ABorne - 1)(FAlea); }
  // A group of the kind, by weight within it.
  std::u16string_view TirerGroupe(bool AVoyelle) {
    const size_t Debut = AVoyelle ? 0 : CNombreVoyelles, Fin = AVoyelle ? CNombreVoyelles : std::size(CGroupes);
    Integer N = Tirer(AVoyelle ? CTotalVoyelles : CTotal - CTotalVoyelles);
    for (size_t i = Debut; i < Fin; ++i) {
      if (N < CGroupes[i].Poids) return CGroupes[i].Lettres;
      N -= CGroupes[i].Poids;
    }
    return CGroupes[Fin - 1].Lettres;
  }
  std::mt19937 FAlea;
};

}  // namespace qv::test
