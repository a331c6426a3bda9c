// Trimming the course cancellations at a timetable cut: every cancellation loses the weeks in
// which its course is cut, and one left without any week is deleted.
//
// The cancellations table and its service belong to the timetable layers, which install what
// this routine needs (TAccesAnnulationsCours) when they start; without it the routine does
// nothing.
#pragma once

#include <functional>
#include <memory>

#include "core/objets/Domaine.h"

namespace qv {

class TAccesAnnulationsCours {
 public:
  virtual ~TAccesAnnulationsCours() = default;
  // Makes each cancellation current in turn, in index order, while the visitor answers false;
  // the visited one may be deleted; the table's position is restored at the end. Gives the
  // visitor's last answer.
  virtual bool ParcourirAnnulationsCours(const std::function<bool()>& AVisiteur) = 0;
  // The weeks D in which the current cancellation's course is cut (its weeks within the domain,
  // less the domain's first week when the course ends before the cut place in it); true when
  // its course exists and D meets the cancellation's weeks.
  virtual bool SemainesCoupeesDeLAnnulation(Cardinal APlaceCoupure, const TypeDomaine& ADomaine, TypeDomaine& ASemaines) = 0;
  // The current cancellation's weeks.
  virtual TypeDomaine DomaineAnnulationCourante() = 0;
  // Through the cancellations service; a change the service refuses is dropped.
  virtual void ModifierDomaineAnnulationCourante(const TypeDomaine& ASemaines) = 0;
  virtual void SupprimerAnnulationCourante() = 0;
};

// Installs the access (nullptr removes it); gives back the former one.
std::unique_ptr<TAccesAnnulationsCours> DefinirAccesAnnulationsCours(std::unique_ptr<TAccesAnnulationsCours> AAcces);

// APlaceCoupure: the absolute place of the cut in the year grid; ADomaine: the weeks from which
// the courses are cut.
void EnleverDomaineDesAnnulations(Cardinal APlaceCoupure, const TypeDomaine& ADomaine);

}  // namespace qv
