// A stored table described as a relational table: its fields with their SQL types and
// nullability, a primary key and indexes, and the SQL literal of each field's value for one
// record, in the dialect of a target database. Only texts are given here.
#pragma once

#include <memory>
#include <vector>

#include "core/objets/Domaine.h"
#include "core/base/EnsembleInteger.h"
#include "core/base/Type_FormatSQL.h"

namespace qv {

class TStructureChamp {
 public:
  explicit TStructureChamp(String ANom) : FNom(std::move(ANom)) {}
  TStructureChamp(const TStructureChamp&) = delete;
  TStructureChamp& operator=(const TStructureChamp&) = delete;
  virtual ~TStructureChamp() = default;

  // The SQL type, followed by " NOT NULL" when nulls are refused.
  String GetDeclaration() const;
  // The SQL literal of the value held.
  virtual String GetValeur() const = 0;
  // Each kind of field takes the values of its own type; the others change nothing.
  virtual void SetValeur(const String&) {}
  virtual void SetValeur(Cardinal) {}
  virtual void SetValeur(Integer) {}
  virtual void SetValeur(Int64) {}
  virtual void SetValeur(TDateTime) {}
  virtual void SetValeur(bool) {}
  virtual void SetValeur(const TypeDomaine&) {}
  virtual void SetValeur(const TypeEnsembleInteger&) {}

  const String& GetNom() const noexcept { return FNom; }
  TypeFormatSpecifiqueSQL GetFormatSQL() const noexcept { return FFormatSQLST; }
  void SetFormatSQL(TypeFormatSpecifiqueSQL AFormat) noexcept { FFormatSQLST = AFormat; }
  bool GetNullInterdit() const noexcept { return FNullInterdit; }
  void SetNullInterdit(bool AValeur) noexcept { FNullInterdit = AValeur; }

 protected:
  // The SQL type alone.
  virtual String GetDeclarationType() const = 0;

  String FNom;
  TypeFormatSpecifiqueSQL FFormatSQLST = FSSQL_Aucun;
  bool FNullInterdit = false;
};

class TStructureChampChaine : public TStructureChamp {
 public:
  TStructureChampChaine(String ANom, Integer ATaille) : TStructureChamp(std::move(ANom)), FTaille(ATaille) {}
  // Between single quotes, each quote doubled; in MySQL each backslash doubled first.
  String GetValeur() const override;
  void SetValeur(const String& AValeur) override { FValeurChaine = AValeur; }
  using TStructureChamp::SetValeur;

 protected:
  String GetDeclarationType() const override;

 private:
  Integer FTaille;
  String FValeurChaine;
};

class TStructureChampCardinal : public TStructureChamp {
 public:
  using TStructureChamp::TStructureChamp;
  String GetValeur() const override;
  void SetValeur(Cardinal AValeur) override { FValeur = AValeur; }
  using TStructureChamp::SetValeur;

 protected:
  // "INTEGER UNSIGNED" in MySQL, "INTEGER" elsewhere.
  String GetDeclarationType() const override;

 private:
  Cardinal FValeur = 0;
};

class TStructureChampInteger : public TStructureChamp {
 public:
  using TStructureChamp::TStructureChamp;
  String GetValeur() const override;
  void SetValeur(Integer AValeur) override { FValeur = AValeur; }
  // A file's size and other 64-bit counts.
  void SetValeur(Int64 AValeur) override { FValeur = AValeur; }
  using TStructureChamp::SetValeur;

 protected:
  String GetDeclarationType() const override { return u"INTEGER"; }

 private:
  Int64 FValeur = 0;
};

// The fields are those of the same description (not owned).
class TStructureIndex {
 public:
  TStructureIndex(String ANom, bool AUnique, std::vector<TStructureChamp*> AChamps)
      : FNom(std::move(ANom)), FChamps(std::move(AChamps)), FUnique(AUnique) {}
  Integer NombreChamps() const noexcept { return static_cast<Integer>(FChamps.size()); }
  const String& GetNom() const noexcept { return FNom; }
  const std::vector<TStructureChamp*>& GetChamps() const noexcept { return FChamps; }
  bool GetUnique() const noexcept { return FUnique; }

 private:
  String FNom;
  std::vector<TStructureChamp*> FChamps;
  bool FUnique;
};

class TStructureContraintePK {
 public:
  TStructureContraintePK(String ANom, std::vector<TStructureChamp*> AChamps)
      : FNom(std::move(ANom)), FChamps(std::move(AChamps)) {}
  Integer NombreChamps() const noexcept { return static_cast<Integer>(FChamps.size()); }
  const String& GetNom() const noexcept { return FNom; }
  const std::vector<TStructureChamp*>& GetChamps() const noexcept { return FChamps; }

 private:
  String FNom;
  std::vector<TStructureChamp*> FChamps;
};

// The description a stored table fills; it owns its fields, indexes and primary key.
class TStructureTable {
 public:
  TStructureTable(String ANom, TypeFormatSpecifiqueSQL AFormat) : FNom(std::move(ANom)), FFormatSQL(AFormat) {}

  // Appends the field and gives it the description's dialect.
  TStructureChamp* AjouterChamp(std::unique_ptr<TStructureChamp> AChamp);
  TStructureIndex* AjouterIndex(std::unique_ptr<TStructureIndex> AIndex);
  // The previous key, if any, is freed.
  void SetContraintePK(std::unique_ptr<TStructureContraintePK> APK) { FContraintePK = std::move(APK); }

  // The field of that name; none when there is none (the value holder of one record).
  TStructureChamp* GetChamp(StringView ANom) const;

  const String& GetNom() const noexcept { return FNom; }
  TypeFormatSpecifiqueSQL GetFormatSQL() const noexcept { return FFormatSQL; }
  Integer NombreChamps() const noexcept { return static_cast<Integer>(FChamps.size()); }
  TStructureChamp* Champ(Integer AIndice) const { return FChamps.at(static_cast<size_t>(AIndice)).get(); }
  Integer NombreIndex() const noexcept { return static_cast<Integer>(FIndex.size()); }
  TStructureIndex* Index(Integer AIndice) const { return FIndex.at(static_cast<size_t>(AIndice)).get(); }
  TStructureContraintePK* GetContraintePK() const noexcept { return FContraintePK.get(); }

 private:
  String FNom;
  TypeFormatSpecifiqueSQL FFormatSQL;
  std::vector<std::unique_ptr<TStructureChamp>> FChamps;
  std::vector<std::unique_ptr<TStructureIndex>> FIndex;
  std::unique_ptr<TStructureContraintePK> FContraintePK;
};

}  // namespace qv
