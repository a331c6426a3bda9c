/*
 * Answers questions about a resource given by genre and number, switching on the genre and asking
 * the table that holds it. RessourcesAssociees widens one resource into an ordered list, following
 * group, part and room links as its flags ask. CalendrierDeRessource narrows instead, from a group
 * to its first component and from a part to its class, until it reaches a class, whose article
 * carries the calendar number. The object holds no state but its table pointers, so its answers
 * follow the tables as they stand.
 */
#include "school/tables/timetable/Requetes_Ressource.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/teaching/TableDor_RelationPartiesDeClasse.h"
#include "school/tables/timetable/TableDor_RelationSalles.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {

namespace {

// Both room walks of RessourcesAssociees use this one filter, so that a whole tree and a single
// group are listed with the same options.
constexpr Integer cToutesSalles =
    TXiRelationSalles::cSallesSimples | TXiRelationSalles::cGroupesDeSalles | TXiRelationSalles::cDescendreGroupes;

}  // namespace

// The methods use these pointers without a null test, so each table they read must be given and
// must outlive the object.
TRequetesRessource::TRequetesRessource(TXiProfesseur* AProfesseurs, TXiGroupe* AGroupes, TXiClasse* AClasses,
                                       TXiPartieDeClasse* AParties, TXiSalle* ASalles,
                                       TXiRelationGroupeComposante* AComposantes,
                                       TXiRelationPartiesDeClasse* ARelationsParties, TXiRelationSalles* ARelationsSalles)
    : FProfesseurs(AProfesseurs),
      FGroupes(AGroupes),
      FClasses(AClasses),
      FParties(AParties),
      FSalles(ASalles),
      FComposantes(AComposantes),
      FRelationsParties(ARelationsParties),
      FRelationsSalles(ARelationsSalles) {}

Cardinal TRequetesRessource::NumeroArticleParDefautDeGenre(TypeGenreRessource AGenre) const {
  switch (AGenre) {
    case Professeur: return FProfesseurs->NumeroProfesseurVide();
    case Groupe: return FGroupes->NumeroGroupeVide();
    case TypeGenreRessource::Classe: return FClasses->NumeroClasseVide();
    case PartieDivision: return FParties->NumeroPartieVide();
    case Salle: return FSalles->NumeroSalleParDefaut();
  }
  return 0;
}

// The list follows the order of the calls to Ajouter. AGroupeSallesEntier is read only for rooms
// and AAvecGroupes only for classes and parts, while a teacher gives itself alone whatever the
// flags. With groups, parents and components asked, part 12 of class 4 in group 9 gives group 9,
// class 4, part 12, then the parts linked to 12.
TypeListeGenreRessourceEtNumero TRequetesRessource::RessourcesAssociees(TypeGenreRessource AGenre, Cardinal ANumero,
                                                                        bool AGroupeSallesEntier, bool AAvecGroupes,
                                                                        bool AAvecParents, bool AAvecComposantes) const {
  TypeListeGenreRessourceEtNumero R;
  auto Ajouter = [&](TypeGenreRessource G, Cardinal N) { R.Ajouter(GenreRessourceEtNumero(G, N)); };
  auto AjouterGroupesDe = [&](TypeGenreRessource G) {
    if (AAvecGroupes)
      for (const Cardinal N : FComposantes->NumerosGroupesDeComposante(G, ANumero)) Ajouter(Groupe, N);
  };
  switch (AGenre) {
    case Professeur: Ajouter(Professeur, ANumero); break;
    case Groupe:
      Ajouter(Groupe, ANumero);
      if (AAvecComposantes)
        for (const TypeGenreRessourceEtNumero& C : FComposantes->ListeComposantesDeGroupe(ANumero).GetTableau())
          R.Ajouter(C);
      break;
    case TypeGenreRessource::Classe:
      AjouterGroupesDe(TypeGenreRessource::Classe);
      Ajouter(TypeGenreRessource::Classe, ANumero);
      if (AAvecComposantes)
        for (const Cardinal N : FParties->NumerosPartiesDeClasse(ANumero)) Ajouter(PartieDivision, N);
      break;
    case PartieDivision:
      AjouterGroupesDe(PartieDivision);
      if (AAvecParents) Ajouter(TypeGenreRessource::Classe, FParties->NumeroClasseDePartie(ANumero));
      Ajouter(PartieDivision, ANumero);
      if (AAvecComposantes)
        for (const Cardinal N : FRelationsParties->PartiesLieesA(ANumero)) Ajouter(PartieDivision, N);
      break;
    case Salle: {
      const Integer K = FRelationsSalles->GenreSalle(ANumero);
      // A room of kind 1 is listed alone: no flag widens it.
      if (K == 1) {
        Ajouter(Salle, ANumero);
        break;
      }
      // The whole tree takes precedence over the parent and component flags, and is listed from
      // its root whichever of its rooms was asked for.
      if (AGroupeSallesEntier) {
        const Cardinal LRacine = FRelationsSalles->GroupeRacineOuSalle(ANumero);
        Ajouter(Salle, LRacine);
        for (const Cardinal N : FRelationsSalles->SallesDuGroupe(LRacine, cToutesSalles)) Ajouter(Salle, N);
        break;
      }
      const Cardinal LGroupe = FRelationsSalles->GroupeDeSalle(ANumero);
      if (AAvecParents && LGroupe != 0) Ajouter(Salle, LGroupe);
      const bool LMultiple = FSalles->EstGroupeDeSalles(ANumero);
      // A room group lists itself and its rooms. A plain room reaches its neighbours through its
      // group, so only when parents are asked too. For plain room 7 in group 3, both flags give 3
      // then the rooms of 3, the parent flag alone 3 then 7, the component flag alone 7.
      if (AAvecComposantes && (AAvecParents || LMultiple)) {
        if (LMultiple) Ajouter(Salle, ANumero);
        for (const Cardinal N : FRelationsSalles->SallesDuGroupe(LMultiple ? ANumero : LGroupe, cToutesSalles))
          Ajouter(Salle, N);
        break;
      }
      Ajouter(Salle, ANumero);
      break;
    }
  }
  return R;
}

bool TRequetesRessource::EstRessourceLiee(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AAutre) const {
  if (AGenre == PartieDivision) return FRelationsParties->ExisteRelationParties(ARessource, AAutre);
  // The room test has a direction: ARessource is the group and AAutre the room inside it. Zero is
  // refused first, because a room without a group has group 0 and would otherwise match it.
  if (AGenre == Salle)
    return ARessource != 0 && (FRelationsSalles->GroupeDeSalle(AAutre) == ARessource ||
                               FRelationsSalles->GroupeRacineDeSalle(AAutre) == ARessource);
  return false;
}

bool TRequetesRessource::Existe(TypeGenreRessource AGenre, Cardinal ANumero) const {
  switch (AGenre) {
    case Professeur: return FProfesseurs->ArticleExiste(ANumero);
    case Groupe: return FGroupes->ArticleExiste(ANumero);
    case TypeGenreRessource::Classe: return FClasses->ArticleExiste(ANumero);
    case PartieDivision: return FParties->ArticleExiste(ANumero);
    case Salle: return FSalles->ArticleExiste(ANumero);
  }
  return false;
}

Cardinal TRequetesRessource::CalendrierDeRessource(TypeGenreRessource AGenre, Cardinal ANumero) const {
  // Each recursive call passes here again, so a part whose class is missing gives 0 and the
  // GetArticle of a class does not raise. The longest path is group, part, class.
  if (!Existe(AGenre, ANumero)) return 0;
  switch (AGenre) {
    case TypeGenreRessource::Classe: return FClasses->GetArticle(ANumero, gaException)->FContenu.NumeroCalendrier;
    case PartieDivision: return CalendrierDeRessource(TypeGenreRessource::Classe, FParties->NumeroClasseDePartie(ANumero));
    case Groupe: {
      // Only the first relation decides: a group joining classes that follow different calendars
      // takes the calendar of its first component.
      const TCardinalDynArray L = FComposantes->NumerosRelationsDeGroupe(ANumero);
      if (L.empty()) return 0;
      const auto& C = FComposantes->GetArticle(L.front(), gaException)->FContenu;
      // A group's component is a class or a part; a group within a group would loop.
      if (C.GenreComposante == Groupe) return 0;
      return CalendrierDeRessource(C.GenreComposante, C.NumeroComposante);
    }
    default: return 0;
  }
}

template <>
TRequetesRessource* TBaseXiDor::CreerRequetesReellesVlt<TRequetesRessource>() {
  return EnregistrerRequetes(std::make_unique<TRequetesRessource>(
      Table<TXiProfesseur>(), Table<TXiGroupe>(), Table<TXiClasse>(), Table<TXiPartieDeClasse>(), Table<TXiSalle>(),
      Table<TXiRelationGroupeComposante>(), Table<TXiRelationPartiesDeClasse>(), Table<TXiRelationSalles>()));
}

}  // namespace qv
