// Teaching services made on their table for the tests, as the service layer would store them.
#pragma once

#include "school/tables/teaching/TableDor_Service.h"

namespace qv::test {

// A service of that kind, subject or sub-subject, class, group and teacher, with its father and
// the service it is attached to (0 for none).
inline Cardinal CreerServiceEssai(TXiService& AServices, TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse,
                                  Cardinal AGroupe, Cardinal AProfesseur, Cardinal APere,
                                  bool ACoEnseignement = false, Cardinal ARattachement = 0) {
  TypeService S;
  AServices.InitialiserContenu(S);
  S.GenreService = AGenre;
  S.NumeroMatiere = AMatiere;
  S.NumeroClasse = AClasse;
  S.NumeroGroupe = AGroupe;
  S.NumeroProfesseur = AProfesseur;
  S.EstEnCoEnseignement = ACoEnseignement;
  S.IdentServicePere = AServices.IdentDeNumero(APere);
  S.IdentServiceRattachement = AServices.IdentDeNumero(ARattachement);
  return AServices.Creer(S);
}

// The service made a root: its own father.
inline Cardinal RendreServiceRacine(TXiService& AServices, Cardinal AService) {
  TypeService S = AServices.Lire(AService);
  S.IdentServicePere = S.Ident;
  AServices.Modifier(AService, S);
  return AService;
}

}  // namespace qv::test
