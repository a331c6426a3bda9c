// What the student matcher reads and writes of a timetable import's rows: the student rows
// (each naming the student staged for it in the correspondence base, NumEleveCorrespondance, and
// the destination student it gives, NumEleveVLT), their class rows, the group-membership rows
// with their group rows; and the post-import class-change rows, by student identifier. The
// timetable import's tables implement them; the matcher only holds them.
#pragma once

#include <vector>

#include "core/base/Types.h"

namespace qv {

class ILignesImportKrT {
 public:
  virtual ~ILignesImportKrT() = default;

  // The student row staged as AEleveCorrespondance gets NumEleveVLT ANumEleveVLT and is written
  // back; nothing when there is none.
  virtual void ModifierNumEleveVLTDeEleve(Cardinal AEleveCorrespondance, Cardinal ANumEleveVLT) = 0;
  // IdentClasseVLT of the class row of that student row's IdClasseKrT, when both rows exist and
  // the class row's Ident is that IdClasseKrT; 0 otherwise.
  virtual Cardinal IdentClasseVLTDeEleve(Cardinal AEleveCorrespondance) const = 0;

  // One group-membership row of a staged student: the IdentGroupeVLT of its group row (0 when
  // that row does not exist) and whether that group is a GAEV group.
  struct TypeGroupeDeEleveKrT {
    Cardinal IdentGroupeVLT = 0;
    Boolean GAEV = false;
  };
  virtual std::vector<TypeGroupeDeEleveKrT> GroupesDeEleve(Cardinal AEleveCorrespondance) const = 0;
  // Every group-membership row of that staged student gets NumEleveVLT ANumEleveVLT and is
  // written back.
  virtual void ModifierNumEleveVLTDesGroupes(Cardinal AEleveCorrespondance, Cardinal ANumEleveVLT) = 0;
};

class IChangementsClassePostImport {
 public:
  virtual ~IChangementsClassePostImport() = default;
  // Deletes every class-change row whose IdentEleveVLT is AIdentEleve.
  virtual void SupprimerChangementsDeClasse(Cardinal AIdentEleve) = 0;
};

}  // namespace qv
