// Opening an older base of this product holding people, against the same data after conversion
// and save in the current single-file form, in one run. The older base is a base below 11 kept
// one file per table (10.0.5; the guardian groups and the texts in chained pieces exist only in
// those bases): 1,500 guardian groups of two guardians (each with its national identifier),
// 2,000 students of those families, 200 staff members with their details, 5,000 text pieces
// chained two by two, 40 groups and each student's membership of one, laid out by the tests'
// writers from the byte tables. It is opened as the server opens it (its service list, the
// competence framework's file beside it) and converted; the converted base is then saved under
// another name (the current layout) and that copy opened. Every table of the copy must hold what
// the conversion made. Prints both times (wall clock) and the ratio.
#include <cstdio>
#include <map>
#include <string>

#include "bench/AideBancBasesAnciennes.h"
#include "bench/ModePetit.h"
#include "tests/support/school/services/core/AideBasesAnciennes.h"
#include "tests/support/school/stored/people/AideBaseAvant11.h"
#include "tests/support/school/stored/people/AideEnregistrementsAvant11.h"
#include "core/base/Unicode.h"

using namespace qv;
using namespace qv::banc;

namespace {

// The small mode takes a tenth of the people and texts.
Cardinal cFamilles = 1500, cEleves = 2000, cPersonnels = 200, cMorceaux = 5000;
constexpr Cardinal cGroupes = 40;

String Nom(const char16_t* APrefixe, Cardinal ANumero) { return APrefixe + IntToStr(ANumero); }

// The records of each per-table file, by extension.
std::map<String, TBytes> Enregistrements() {
  test::TOctetsBloc Familles, Eleves, Agents, Infos, Textes, Groupes, Relations;
  for (Cardinal F = 1; F <= cFamilles; ++F)
    test::GroupeResponsablesAvant11(
        Familles, F, {Nom(u"Famille", F), u"Paul", u"1 rue Neuve", u"Lyon", "p" + std::to_string(F), 2 * F - 1},
        {Nom(u"Famille", F), u"Anne", u"1 rue Neuve", u"Lyon", "a" + std::to_string(F), 2 * F});
  for (Cardinal E = 1; E <= cEleves; ++E) test::EleveAvant11(Eleves, E, Nom(u"Eleve", E), u"Jean", (E - 1) % cFamilles + 1);
  for (Cardinal P = 1; P <= cPersonnels; ++P) {
    test::InfosAgentAvant11(Infos, P, u"2 place Bellecour", P % 2 ? Nom(u"agent", P) + u"@college.fr" : String());
    test::AgentAvant11(Agents, P, Nom(u"Agent", P), u"Luc", 0, P);
  }
  for (Cardinal T = 1; T <= cMorceaux; T += 2) {
    test::TexteAvant11(Textes, T, std::string(255, 'a'), T + 1);
    test::TexteAvant11(Textes, T + 1, "fin " + std::to_string(T), 0);
  }
  for (Cardinal G = 1; G <= cGroupes; ++G) test::GroupeAvant11(Groupes, G, Nom(u"Groupe", G));
  for (Cardinal E = 1; E <= cEleves; ++E) test::RelationGroupeEleveAvant11(Relations, E, (E - 1) % cGroupes + 1, E, 39000, 39300);
  return {{u".REP", Familles.Octets()}, {u".ELE", Eleves.Octets()}, {u".AGE", Agents.Octets()},
          {u".IFA", Infos.Octets()},    {u".TLG", Textes.Octets()}, {u".GRO", Groupes.Octets()},
          {u".RGE", Relations.Octets()}};
}

}  // namespace

int main(int argc, char** argv) {
  if (LireModePetit(argc, argv)) {
    cFamilles = 150;
    cEleves = 200;
    cPersonnels = 20;
    cMorceaux = 500;
  }
  TEnvironnementBasesAnciennes Environnement;
  const test::TParametresFixesEssai& P = Environnement.Parametres;
  const String &Ancienne = Environnement.Ancienne, &Courante = Environnement.Courante;
  {
    test::TBaseAncienneEssai Ecriture;
    test::EcrireBaseAvant11(*Ecriture.Net, Ancienne, P, Enregistrements());
  }

  std::map<std::string, Cardinal> Converties;
  double TempsAncienne = 0;
  {
    test::TBaseAncienneEssai A;
    const auto Debut = TChrono::now();
    const String Refus = A.Ouvrir(Ancienne);
    TempsAncienne = Secondes(Debut);
    if (!Refus.empty()) Echec("older base refused: " + StringVersUtf8(Refus));
    Converties = A.Nombres();
    TRef<IErreur> Erreur;
    A.Net->EnregistrerUneCopieSous(Courante, false, Erreur);
    if (Erreur) Echec("converted base not saved: " + StringVersUtf8(test::MessagesErreur(Erreur.get())));
  }

  test::TBaseAncienneEssai B;
  const auto Debut = TChrono::now();
  const String Refus = B.Ouvrir(Courante);
  const double TempsCourante = Secondes(Debut);
  if (!Refus.empty()) Echec("current base refused: " + StringVersUtf8(Refus));
  for (const auto& [Table, Nombre] : B.Nombres())
    if (!Converties.count(Table) || Converties.at(Table) != Nombre) Echec("the copy differs in " + Table);
  std::printf("converted: %u students, %u guardians and %u links, %u staff, %u texts, %u memberships\n",
              Converties["TXiEleve"], Converties["TXiResponsable"], Converties["TXiRelationEleveResponsable"],
              Converties["TXiPersonnel"], Converties["TXiTexteVltAvant1200"], Converties["TXiRelationRessourceEleve"]);
  std::printf("older base below 11 (one file per table), opened and converted: %.3f s\n", TempsAncienne);
  std::printf("same data after conversion and save, current single file, opened: %.3f s\n", TempsCourante);
  std::printf("ratio older / current: %.2f\n", TempsAncienne / TempsCourante);
  return 0;
}
