#pragma once
// Makes the module's resources current for the life of the scope, so that a dialog
// built inside finds the module's templates and pictures first. Scopes nest: an inner
// scope finds the module already current, switches nothing and so restores nothing;
// the outer one gives the caller's resources back.
class ResourceScope {
public:
    ResourceScope();
    ~ResourceScope();
    ResourceScope(const ResourceScope&) = delete;
    ResourceScope& operator=(const ResourceScope&) = delete;

    // True when this scope made the module's resources current.
    bool switched;
};
