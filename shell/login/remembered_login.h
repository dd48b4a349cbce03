#pragma once
// The remembered login: user name and remember mark in the local store "zentavo_remember", the
// password only in the protected store, under an entry named after the same store and key.
#include <QString>

#include <functional>
#include <memory>

namespace platform {
class ProtectedStore;
}

namespace shell {

inline const QString kRememberStore = QStringLiteral("zentavo_remember");
inline const QString kLastLoginStore = QStringLiteral("zentavo_lastlogin");

class RememberedLogin {
 public:
  explicit RememberedLogin(platform::ProtectedStore* secrets) : secrets_(secrets) {}
  ~RememberedLogin();

  bool remembered() const;
  QString username() const;
  // Answers once with the remembered password, or not at all when there is none to give.
  void readPassword(std::function<void(const QString& password)> done) const;

  // Remembers both and writes the store out at once; the password goes to the protected store
  // only, and is not remembered where that store does not answer.
  void save(const QString& username, const QString& password);
  // Forgets the login: the store is written out at once and the protected password deleted,
  // so a power cut right after cannot bring the last user's login back.
  void clear();

 private:
  platform::ProtectedStore* secrets_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace shell
