// The councils in which a resource or a summoned person takes part, clashes between timetable
// courses and placed councils and their weeks, the president and principal teachers of a
// council, and the classes of councils and sessions.
#pragma once

#include <map>

#include "core/base/ListesValeurs.h"
#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/assessment/Requetes_SessionsConseil.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/timetable/Requetes_Substituts.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiClasse;
class TXiConvocationConseil;
class TXiHoraireSession;
class TXiPersonnel;

using TypeGenresConvocationConseil = TEnsemble<TypeGenreConvocationConseil>;
using TypeDomainesParConseil = std::map<Cardinal, TypeDomaine>;

class TRequetesConseils : public TRequetesXi, public IRequetesConseilsCours {
 public:
  // None of the objects is owned; the hours are kept, not read.
  TRequetesConseils(TXiConseilDeClasse* AConseils, TXiSessionConseil* ASessions, TXiHoraireSession* AHoraires,
                    TXiCours* ACours, TXiClasse* AClasses, TXiRelationCoursRessource* ALiens,
                    TXiConvocationConseil* AConvocations, TXiPersonnel* APersonnels, TParametresGrille* AGrille,
                    TRequetesSessionsConseil* ASessionsRequetes);

  // The links that put the resource into councils of the session (all of them).
  TCardinalDynArray ListeRelationsDeRessourceDansSession(Cardinal ASession, TypeGenreRessource AGenre,
                                                         Cardinal ARessource) const;
  // The councils of the session in which the resource takes part (once per link).
  TCardinalDynArray ListeConseilsDeRessourceDansSession(Cardinal ASession, TypeGenreRessource AGenre,
                                                        Cardinal ARessource, bool AObligatoiresSeuls) const;
  void ListeConseilsDeRessourceDansSession(Cardinal ASession, TypeGenreRessource AGenre, Cardinal ARessource,
                                           bool AObligatoiresSeuls, TypeListeCardinal& AListe) const;
  // The councils of the session the person is summoned to under one of the genres (once per
  // summons).
  TCardinalDynArray ListeConseilsDeConvoqueDansSession(Cardinal ASession, TypeGenresConvocationConseil AGenres,
                                                       Cardinal AConvoque, bool AObligatoiresSeuls) const;
  void ListeConseilsDeConvoqueDansSession(Cardinal ASession, TypeGenresConvocationConseil AGenres, Cardinal AConvoque,
                                          bool AObligatoiresSeuls, TypeListeCardinal& AListe) const;
  // Ascending, each once.
  TCardinalDynArray ListeConseilsDeClasse(Cardinal AClasse) const;
  // The person's summons to councils of sessions not over yet, ascending, each once.
  TCardinalDynArray ListeConvocationsAVenir(TypeGenreConvocationConseil AGenre, Cardinal AConvoque) const;
  bool PlacementPeutGenerSession(const TypePlaceEtDuree& APlacement, Cardinal ASession) const;
  // The council is placed and overlaps the session placement.
  bool ConseilChevauchePlacement(Cardinal APlace, Cardinal ADuree, Cardinal AConseil) const;
  bool RessourceEnConflitAvecConseil(Cardinal ASession, TypeGenreRessource AGenre, Cardinal ARessource,
                                     const TypePlaceEtDuree& APlacement, bool AObligatoiresSeuls) const;
  // EExceptionArticleInexistant when the course exists, carries no council and the session is
  // missing.
  bool CoursEnConflitAvecConseils(Cardinal ACours, Cardinal ASession) const;
  // The weeks of ADomaine in which the course's teachers or rooms sit in placed councils, and
  // those weeks by council.
  TypeDomaine DomaineConflitsCoursConseils(Cardinal ACours, TypeDomaine ADomaine) const override;
  TypeDomaine DomaineConflitsCoursConseils(Cardinal ACours, TypeDomaine ADomaine,
                                           TypeDomainesParConseil& AParConseil) const;
  // The weeks cancelled by the sessions the course hinders.
  TypeDomaine DomaineAnnulationCours(Cardinal ACours) const override {
    return FSessionsRequetes->DomaineAnnulationCours(ACours);
  }
  bool EstProfPrincipalDuConseil(Cardinal AProfesseur, Cardinal AConseil) const;
  // The president summons in AConvocation (0 when none); the staff member must carry the
  // president flag and the summons be mandatory.
  bool EstPresidentDuConseil(Cardinal APersonnel, Cardinal AConseil, Cardinal& AConvocation) const;
  bool EstPersonnelConvoque(Cardinal APersonnel, Cardinal AConseil) const;
  // 0 and no summons when none.
  Cardinal GetPresidentDuConseil(Cardinal AConseil, Cardinal& AConvocation) const;
  // Ascending; empty for a missing council.
  TCardinalDynArray ListeClassesDuConseil(Cardinal AConseil) const;
  TCardinalDynArray ListeClassesDeSession(Cardinal ASession) const;

 private:
  void ConseilsDeRessource(Cardinal ASession, TypeGenreRessource AGenre, Cardinal ARessource, bool AObligatoiresSeuls,
                           TCardinalDynArray* AConseils, TCardinalDynArray* ARelations) const;

  TXiConseilDeClasse* FConseils;
  TXiSessionConseil* FSessions;
  TXiHoraireSession* FHoraires;
  TXiCours* FCours;
  TXiClasse* FClasses;
  TXiRelationCoursRessource* FLiens;
  TXiConvocationConseil* FConvocations;
  TXiPersonnel* FPersonnels;
  TParametresGrille* FGrille;
  TRequetesSessionsConseil* FSessionsRequetes;
};

}  // namespace qv
